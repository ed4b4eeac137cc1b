#include <gtest/gtest.h>

#include <string>

#include "GameGfx.h"
#include "PngFile.h"
#include "TempDir.h"
#include "ST/gfx/JTILE_MAP_9.h"
#include "Argb.h"

using GAME::JTILE_MAP_9;

namespace {


// Slice images: a left column 10 wide, a right column 16 wide, rows 8 high
// at top and bottom; the top edge is half red, half blue, to show its copies.
struct Art {
    const char* name;
    int w, h;
    uint32_t color;
};
const Art kSliceArt[9] = {
    {"tl.png", 10, 8, 0xFF101010}, {"t.png", 6, 8, 0},           {"tr.png", 16, 8, 0xFF303030},
    {"l.png", 10, 4, 0xFF404040},  {"c.png", 4, 4, 0xFF505050},  {"r.png", 16, 4, 0xFF606060},
    {"bl.png", 10, 8, 0xFF707070}, {"b.png", 6, 8, 0xFF808080},  {"br.png", 16, 8, 0xFF909090},
};

struct SliceBox {
    int left, top, right, bottom;  // right and bottom exclusive
};

// Where a slice is drawn: its quad about its centre hot spot.
SliceBox Drawn(const JSPRITE* s)
{
    const int left = static_cast<int>(s->pos.x) - s->hotSpot.x;
    const int top = static_cast<int>(s->pos.y) - s->hotSpot.y;
    return {left, top, left + static_cast<int>(s->quad.v[3].x), top + static_cast<int>(s->quad.v[1].y)};
}

class JTILE_MAP_9Test : public ::testing::Test {
protected:
    GameGfx g{96, 72};
    TempDir dir;
    JTILE_MAP_9* panel = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(g.ok);
        for (const Art& a : kSliceArt) {
            std::vector<uint32_t> texels;
            for (int y = 0; y < a.h; ++y)
                for (int x = 0; x < a.w; ++x)
                    texels.push_back(a.color != 0 ? a.color : (x < a.w / 2 ? kRed : kBlue));
            ASSERT_TRUE(WritePng(a.name, a.w, a.h, texels));
        }
        panel = new JTILE_MAP_9("tl.png", "t.png", "tr.png", "l.png", "c.png", "r.png", "bl.png", "b.png", "br.png");
    }
    void TearDown() override { delete panel; }

    JSPRITE* S(int i) const { return panel->slice[i].get(); }
    SliceBox Outer() const
    {
        return {Drawn(S(JTILE_MAP_9::TL)).left, Drawn(S(JTILE_MAP_9::TL)).top, Drawn(S(JTILE_MAP_9::BR)).right,
                Drawn(S(JTILE_MAP_9::BR)).bottom};
    }
    // Every slice touches its neighbours, with nothing between or over them.
    void ExpectSlicesMeet() const
    {
        using P = JTILE_MAP_9;
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 2; ++col)
                EXPECT_EQ(Drawn(S(row * 3 + col)).right, Drawn(S(row * 3 + col + 1)).left)
                    << "row " << row << " column " << col;
        for (int col = 0; col < 3; ++col)
            for (int row = 0; row < 2; ++row)
                EXPECT_EQ(Drawn(S(row * 3 + col)).bottom, Drawn(S((row + 1) * 3 + col)).top)
                    << "row " << row << " column " << col;
        EXPECT_EQ(Drawn(S(P::T)).top, Drawn(S(P::TL)).top);
        EXPECT_EQ(Drawn(S(P::L)).left, Drawn(S(P::TL)).left);
    }
    std::vector<uint32_t> Draw()
    {
        return g.Frame(kBlack, [&] { panel->Render(0); });
    }
};

} // namespace

TEST_F(JTILE_MAP_9Test, SizedAndCentredWithUnevenColumns)
{
    panel->SetSizePix(60, 40);
    panel->SetPos(48, 36);
    const SliceBox outer = Outer();
    EXPECT_EQ(outer.right - outer.left, 60);
    EXPECT_EQ(outer.bottom - outer.top, 40);
    EXPECT_EQ(outer.left + outer.right, 2 * 48) << "the box is centred, not the centre slice";
    EXPECT_EQ(outer.top + outer.bottom, 2 * 36);
    EXPECT_EQ(static_cast<int>(S(JTILE_MAP_9::C)->pos.x), 45) << "6 pixels more on the right";
    EXPECT_EQ(S(JTILE_MAP_9::T)->quad.v[3].x, 60.0f - 10 - 16);
    EXPECT_EQ(S(JTILE_MAP_9::L)->quad.v[1].y, 40.0f - 8 - 8);
    ExpectSlicesMeet();

    const auto frame = Draw();
    ASSERT_FALSE(frame.empty());
    EXPECT_EQ(g.At(frame, outer.left, outer.top), 0xFF101010u);
    EXPECT_EQ(g.At(frame, outer.right - 1, outer.bottom - 1), 0xFF909090u);
    EXPECT_EQ(g.At(frame, outer.left - 1, outer.top), kBlack);
    EXPECT_EQ(g.At(frame, outer.right, outer.bottom - 1), kBlack);
    const SliceBox c = Drawn(S(JTILE_MAP_9::C));
    EXPECT_EQ(g.At(frame, c.left, c.top), 0xFF505050u);
    EXPECT_EQ(g.At(frame, c.right - 1, c.bottom - 1), 0xFF505050u);
}

TEST_F(JTILE_MAP_9Test, OddSizesStayWithinAPixel)
{
    // An odd centre is halved toward zero on both sides, so the far column
    // and row overlap it by one pixel.
    panel->SetSizePix(61, 41);
    panel->SetPos(48, 36);
    const SliceBox outer = Outer();
    EXPECT_NEAR(outer.right - outer.left, 61, 1);
    EXPECT_NEAR(outer.bottom - outer.top, 41, 1);
    EXPECT_NEAR((outer.left + outer.right) / 2.0, 48.0, 1.0);
    EXPECT_NEAR((outer.top + outer.bottom) / 2.0, 36.0, 1.0);
}

TEST_F(JTILE_MAP_9Test, EdgesRepeatTheirImageAndEndInAPartialCopy)
{
    panel->SetSizePix(60, 40);  // top edge 34 wide: five copies of 6 and 4 pixels more
    panel->SetPos(48, 36);
    const SliceBox t = Drawn(S(JTILE_MAP_9::T));
    ASSERT_EQ(t.right - t.left, 34);
    const auto frame = Draw();
    ASSERT_FALSE(frame.empty());
    const int y = t.top + 4;
    for (int x = 0; x < 34; ++x)
        EXPECT_EQ(g.At(frame, t.left + x, y), x % 6 < 3 ? kRed : kBlue) << "x " << x;
    EXPECT_EQ(g.At(frame, t.right, y), 0xFF303030u) << "the top-right corner follows";
}

TEST_F(JTILE_MAP_9Test, NeverSmallerThanTwoCorners)
{
    panel->SetSizePix(3, 3);
    panel->SetPos(48, 36);
    SliceBox outer = Outer();
    EXPECT_EQ(outer.right - outer.left, 26) << "top-left and bottom-right widths";
    EXPECT_EQ(outer.bottom - outer.top, 16);
    EXPECT_EQ(S(JTILE_MAP_9::C)->quad.v[3].x, 0.0f);
    EXPECT_EQ(S(JTILE_MAP_9::C)->quad.v[1].y, 0.0f);
    EXPECT_EQ(S(JTILE_MAP_9::T)->quad.v[3].x, 0.0f);
    EXPECT_EQ(S(JTILE_MAP_9::L)->quad.v[1].y, 0.0f);
    ExpectSlicesMeet();

    panel->ResizePix(10, 6);
    outer = Outer();
    EXPECT_EQ(outer.right - outer.left, 36);
    EXPECT_EQ(outer.bottom - outer.top, 22);
    panel->ResizePix(-100, -100);
    outer = Outer();
    EXPECT_EQ(outer.right - outer.left, 26);
    EXPECT_EQ(outer.bottom - outer.top, 16);
    ExpectSlicesMeet();
}

TEST_F(JTILE_MAP_9Test, MismatchedCornersLeaveNoNegativeInside)
{
    // The top-right corner is wider than the bottom-right one, so the
    // two-corner minimum has less room inside than nothing.
    ASSERT_TRUE(WritePng("wide.png", 24, 8, 0xFF303030));
    JTILE_MAP_9 odd("tl.png", "t.png", "wide.png", "l.png", "c.png", "r.png", "bl.png", "b.png", "br.png");
    odd.SetSizePix(0, 0);
    odd.SetPos(48, 36);
    EXPECT_GE(odd.slice[JTILE_MAP_9::C]->quad.v[3].x, 0.0f);
    EXPECT_GE(odd.slice[JTILE_MAP_9::T]->quad.v[3].x, 0.0f);
}

TEST_F(JTILE_MAP_9Test, ADisabledSliceKeepsItsRoomAndScaleIsIgnored)
{
    panel->SetSizePix(60, 40);
    panel->SetPos(48, 36);
    const auto before = Draw();
    std::vector<SliceBox> places;
    for (int i = 0; i < 9; ++i)
        places.push_back(Drawn(S(i)));

    panel->DisableSprite(14);
    panel->DisableSprite(0);
    for (int i = 0; i < 9; ++i)
        EXPECT_NE(S(i)->GetTexture(), 0u) << "slice " << i;
    panel->SetSize(3.0f, 3.0f);
    EXPECT_EQ(Draw(), before);

    panel->DisableSprite(22);
    EXPECT_EQ(S(JTILE_MAP_9::C)->GetTexture(), 0u);
    panel->SetSizePix(60, 40);
    panel->SetPos(48, 36);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(Drawn(S(i)).left, places[static_cast<size_t>(i)].left) << "slice " << i;
        EXPECT_EQ(Drawn(S(i)).top, places[static_cast<size_t>(i)].top) << "slice " << i;
    }
    const auto after = Draw();
    const SliceBox c = places[JTILE_MAP_9::C];
    EXPECT_EQ(g.At(after, c.left + 1, c.top + 1), kBlack);
    EXPECT_EQ(g.At(after, c.left - 1, c.top + 1), 0xFF404040u);
}

TEST_F(JTILE_MAP_9Test, SetColorTintsEverySlice)
{
    panel->SetColor(static_cast<int>(0xFF00FF00u));
    EXPECT_EQ(panel->color, static_cast<int>(0xFF00FF00u));
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(S(i)->GetColor(), static_cast<int>(0xFF00FF00u)) << "slice " << i;
}
