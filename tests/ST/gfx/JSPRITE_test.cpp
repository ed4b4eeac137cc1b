#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "CaptureStdout.h"
#include "GameGfx.h"
#include "PngFile.h"
#include "TempDir.h"
#include "TestPack.h"
#include "TextFile.h"
#include "ST/files/iFile.h"
#include "ST/gfx/JSPRITE.h"
#include "Argb.h"

using QAL::JENUM::HOT_SPOT;

namespace {


// u, v of the four vertices, in vertex order.
std::vector<float> Texels(const JSPRITE& s)
{
    std::vector<float> t;
    for (const auto& v : s.quad.v) {
        t.push_back(v.u);
        t.push_back(v.v);
    }
    return t;
}

std::vector<float> Rect(float l, float t, float r, float b) { return {l, t, l, b, r, b, r, t}; }

void ExpectTexels(const JSPRITE& s, const std::vector<float>& expected)
{
    const std::vector<float> got = Texels(s);
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_FLOAT_EQ(got[i], expected[i]) << "coordinate " << i;
}

// Left half red, right half blue.
std::vector<uint32_t> Halves(int w, int h)
{
    std::vector<uint32_t> t;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t.push_back(x < w / 2 ? kRed : kBlue);
    return t;
}

} // namespace

TEST(JSPRITE, FromAnImageFileTakesItsSizeAndTheDefaults)
{
    GameGfx g;
    ASSERT_TRUE(g.ok);
    TempDir dir;
    ASSERT_TRUE(WritePng("wide.png", 256, 128, kRed));
    ASSERT_TRUE(WritePng("odd.png", 5, 3, kRed));

    JSPRITE s("wide.png", 7);
    EXPECT_NE(s.GetTexture(), g.gfx.GetDefaultTexture());
    EXPECT_EQ(s.size, JST::iPOINT(256, 128));
    EXPECT_EQ(s.texSize, JST::iPOINT(256, 128));
    EXPECT_EQ(s.hotSpot, JST::iPOINT(128, 64));
    EXPECT_FLOAT_EQ(s.quad.v[2].x, 256.0f);
    EXPECT_FLOAT_EQ(s.quad.v[2].y, 128.0f);
    ExpectTexels(s, Rect(0, 0, 1, 1));
    EXPECT_EQ(s.quad.blend, QAL::JENUM::BLEND_ALPHA);
    EXPECT_EQ(s.quad.layer, 50);
    EXPECT_EQ(s.GetColor(), static_cast<int>(0xFFFFFFFFu));
    EXPECT_FLOAT_EQ(s.pos.x, 0.0f);
    EXPECT_FLOAT_EQ(s.scale.x, 1.0f);
    EXPECT_FLOAT_EQ(s.scale.y, 1.0f);
    EXPECT_FLOAT_EQ(s.angle, 0.0f);

    JSPRITE odd("odd.png", 0);
    EXPECT_EQ(odd.hotSpot, JST::iPOINT(2, 1)) << "halved toward zero";
}

TEST(JSPRITE, LoadsFromTheCurrentPackWhenOneIsSet)
{
    GameGfx g;
    ASSERT_TRUE(g.ok);
    TempDir dir;
    ASSERT_TRUE(WritePng("in-pack.png", 12, 6, kRed));
    ASSERT_TRUE(WritePack("art.pak", {{"in-pack.png", ReadTextFile("in-pack.png"), "pw"}}));
    std::filesystem::remove("in-pack.png");

    char pack[] = "art.pak";
    char pass[] = "pw";
    QAL::ifile.ZipSetCurrentPack(pack);
    QAL::ifile.ZipSetCurrentPass(pass);
    JSPRITE s("in-pack.png", 0);
    QAL::ifile.ZipSetCurrentPack(nullptr);
    QAL::ifile.ZipSetCurrentPass(nullptr);
    EXPECT_NE(s.GetTexture(), g.gfx.GetDefaultTexture());
    EXPECT_EQ(s.size, JST::iPOINT(12, 6));
}

TEST(JSPRITE, AMissingImageShowsTheDefaultTextureAndKeepsIt)
{
    GameGfx g;
    ASSERT_TRUE(g.ok);
    TempDir dir;
    g.gfx.TextureFree(g.gfx.TextureCreate(20, 10));
    {
        CaptureStdout out;
        JSPRITE s("nowhere.png", 0);
        out.Take();
        EXPECT_EQ(s.GetTexture(), g.gfx.GetDefaultTexture());
        EXPECT_EQ(s.size, JST::iPOINT(20, 10)) << "the size left over from the last texture";
    }
    EXPECT_EQ(g.gfx.GetTextureW(g.gfx.GetDefaultTexture()), 8) << "a sprite never frees the default texture";
}

TEST(JSPRITE, OwnsAHandedOverTextureAndStopsShortOfItsFarEdge)
{
    GameGfx g;
    ASSERT_TRUE(g.ok);
    const unsigned long t = g.gfx.TextureCreate(256, 128);
    {
        JSPRITE s(t);
        EXPECT_EQ(s.GetTexture(), t);
        EXPECT_EQ(s.size, JST::iPOINT(256, 128));
        EXPECT_EQ(s.hotSpot, JST::iPOINT(128, 64));
        ExpectTexels(s, Rect(0, 0, 0.99f, 0.99f));
    }
    EXPECT_EQ(g.gfx.GetTextureW(t), -1) << "freed with the sprite";

    JSPRITE r(g.gfx.TextureCreate(4, 4));
    const unsigned long other = g.gfx.TextureCreate(4, 4);
    EXPECT_TRUE(r.Release());
    EXPECT_EQ(r.GetTexture(), 0u);
    EXPECT_FALSE(r.Release()) << "nothing left to give back";
    r.SetTexture(other);
    r.SetTexture(0);
    EXPECT_EQ(g.gfx.GetTextureW(other), 4) << "replacing a texture does not free it";
    g.gfx.TextureFree(other);
}

TEST(JSPRITE, PlaceholderHasNoTextureAndDrawsNothing)
{
    CaptureStdout out;
    JSPRITE fake;
    EXPECT_EQ(out.Take(), "FAKE_____FAKE\n");
    EXPECT_EQ(fake.GetTexture(), 0u);
    EXPECT_EQ(fake.Render(0), 0);
    EXPECT_FALSE(fake.Release());
}

TEST(JSPRITE, HotSpots)
{
    GameGfx g;
    ASSERT_TRUE(g.ok);
    JSPRITE s(g.gfx.TextureCreate(8, 8));
    s.SetSizePix(31, 21);
    const struct {
        int where;
        JST::iPOINT hot;
    } cases[] = {
        {QAL::JENUM::HOT_CENTER, {15, 10}},     {QAL::JENUM::HOT_LEFT_TOP, {0, 0}},
        {QAL::JENUM::HOT_RIGHT_TOP, {31, 0}},   {QAL::JENUM::HOT_LEFT_BOTTOM, {0, 21}},
        {QAL::JENUM::HOT_RIGHT_BOTTOM, {31, 21}}, {QAL::JENUM::HOT_CENTER_TOP, {15, 0}},
        {QAL::JENUM::HOT_LEFT_CENTER, {0, 10}}, {QAL::JENUM::HOT_RIGHT_CENTER, {31, 10}},
    };
    for (const auto& c : cases) {
        s.SetHotSpot(-1, -1);
        s.CalculateHotSpot(static_cast<HOT_SPOT>(c.where));
        EXPECT_EQ(s.hotSpot, c.hot) << "hot spot " << c.where;
    }
    for (int unknown : {6, 9, -1}) {
        s.SetHotSpot(3, 4);
        s.CalculateHotSpot(static_cast<HOT_SPOT>(unknown));
        EXPECT_EQ(s.hotSpot, JST::iPOINT(3, 4)) << "hot spot " << unknown;
    }
}

TEST(JSPRITE, TilingAndPullingInTexelCoordinates)
{
    GameGfx g;
    ASSERT_TRUE(g.ok);
    TempDir dir;
    ASSERT_TRUE(WritePng("tile.png", 256, 128, kRed));
    JSPRITE s("tile.png", 0);
    s.SetSizePix(512, 128);
    ExpectTexels(s, Rect(0, 0, 1, 1));
    EXPECT_EQ(s.size, JST::iPOINT(256, 128)) << "stretching keeps the image size";
    s.StreckenTexelz();
    ExpectTexels(s, Rect(0, 0, 2, 1));

    s.SetTexelCoord(0, 0.5f, 1, 1);
    s.CompressTexture();
    ExpectTexels(s, Rect(0.005f, 0.5f, 0.995f, 0.995f));
    s.CompressTexture();
    ExpectTexels(s, Rect(0.005f, 0.5f, 0.995f, 0.995f));  // only exact edges move
}

TEST(JSPRITE, MeasuresAndSizeSelector)
{
    GameGfx g;
    ASSERT_TRUE(g.ok);
    JSPRITE s(g.gfx.TextureCreate(10, 40));
    s.texSize = {16, 64};
    s.SetPos(100, 100);
    EXPECT_FLOAT_EQ(s.HowFarPsnt(130, 140), 1.25f);
    s.Move(-30, 40);
    EXPECT_FLOAT_EQ(s.pos.x, 70.0f);
    EXPECT_FLOAT_EQ(s.pos.y, 140.0f);
    EXPECT_EQ(s.GetMyTexWidth(QAL::JENUM::POWER_OF_TWO_IMAGE), 10);
    EXPECT_EQ(s.GetMyTexHeight(QAL::JENUM::POWER_OF_TWO_IMAGE), 40);
    EXPECT_EQ(s.GetMyTexWidth(QAL::JENUM::POWER_OF_TWO_TEXTURE), 16);
    EXPECT_EQ(s.GetMyTexHeight(QAL::JENUM::POWER_OF_TWO_TEXTURE), 64);
}

TEST(JSPRITE, DrawnAtItsHotSpotInItsOwnPixelSize)
{
    GameGfx g;
    ASSERT_TRUE(g.ok);
    JSPRITE s(g.Texture(8, 6, Halves(8, 6)));
    s.CalculateHotSpot(QAL::JENUM::HOT_LEFT_TOP);
    s.SetPos(10, 20);
    const auto frame = g.Frame(kBlack, [&] { s.Render(0); });
    ASSERT_FALSE(frame.empty());
    EXPECT_EQ(g.At(frame, 10, 20), kRed);
    EXPECT_EQ(g.At(frame, 17, 25), kBlue);
    EXPECT_EQ(g.At(frame, 9, 20), kBlack);
    EXPECT_EQ(g.At(frame, 18, 25), kBlack);
    EXPECT_EQ(g.At(frame, 10, 26), kBlack);
    EXPECT_EQ(g.At(frame, 10, 19), kBlack);
}

TEST(JSPRITE, TurnedAndScaledAboutItsHotSpot)
{
    GameGfx g;
    ASSERT_TRUE(g.ok);
    JSPRITE s(g.Texture(20, 10, Halves(20, 10)));  // hot spot (10, 5)
    s.SetPos(32, 24);
    s.SetSize(2.0f, 0.0f);  // y scale 0: x scale both ways
    s.angle = std::numbers::pi_v<float> / 2;
    // 40 x 20 once scaled; a quarter turn clockwise stands it up with the
    // red left half on top.
    const auto frame = g.Frame(kBlack, [&] { s.Render(0); });
    ASSERT_FALSE(frame.empty());
    EXPECT_EQ(g.At(frame, 32, 6), kRed);
    EXPECT_EQ(g.At(frame, 24, 20), kRed);
    EXPECT_EQ(g.At(frame, 39, 20), kRed);
    EXPECT_EQ(g.At(frame, 32, 42), kBlue);
    EXPECT_EQ(g.At(frame, 32, 2), kBlack);
    EXPECT_EQ(g.At(frame, 32, 46), kBlack);
    EXPECT_EQ(g.At(frame, 20, 24), kBlack);
    EXPECT_EQ(g.At(frame, 44, 24), kBlack);

    const auto moved = g.Frame(kBlack, [&] { s.Render(10.0f, 24.0f, 0.0f); });
    EXPECT_EQ(g.At(moved, 0, 24), kRed) << "drawn at the given place, unturned";
    EXPECT_EQ(g.At(moved, 19, 24), kBlue);
    EXPECT_EQ(g.At(moved, 32, 6), kBlack);
}

TEST(JSPRITE, StretchedImageRepeatsOnceTiled)
{
    GameGfx g;
    ASSERT_TRUE(g.ok);
    JSPRITE s(g.Texture(4, 2, Halves(4, 2)));
    s.CalculateHotSpot(QAL::JENUM::HOT_LEFT_TOP);
    s.SetSizePix(8, 2);
    s.StreckenTexelz();
    const auto frame = g.Frame(kBlack, [&] { s.Render(0); });
    ASSERT_FALSE(frame.empty());
    const uint32_t expected[] = {kRed, kRed, kBlue, kBlue, kRed, kRed, kBlue, kBlue};
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(g.At(frame, x, 1), expected[x]) << "x " << x;
}

TEST(JSPRITE, ColourAndBlendMode)
{
    GameGfx g;
    ASSERT_TRUE(g.ok);
    JSPRITE s(g.Texture(4, 4, std::vector<uint32_t>(16, 0xFFFFFFFF)));
    s.CalculateHotSpot(QAL::JENUM::HOT_LEFT_TOP);
    s.SetColor(static_cast<int>(0xFF00FF00u));
    const auto tinted = g.Frame(kBlack, [&] { s.Render(0); });
    EXPECT_EQ(g.At(tinted, 1, 1), 0xFF00FF00u);

    s.SetColor(static_cast<int>(0xFF0000FFu));
    s.SetBlendMode(QAL::JENUM::BLEND_ADD);
    const auto added = g.Frame(kRed, [&] { s.Render(0); });
    EXPECT_EQ(g.At(added, 1, 1), 0xFFFF00FFu) << "added to what was there";
}
