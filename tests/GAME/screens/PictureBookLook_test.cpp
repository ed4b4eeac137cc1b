// The main menu's book drawn from the baked game data as the menu draws
// it: the floor, the book, the open group's page, the tab captions. With
// KUSOCHKI_SHOTS set to a folder the frames are saved there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "CaptureStdout.h"
#include "GAME/context/CONTEXT.h"
#include "GameHarness.h"
#include "GAME/shared/SharedArt.h"
#include "GAME/screens/FRAME_CHOISE_GROUP.h"
#include "GAME/screens/PUZZLE_BOOK.h"
#include "ST/files/PACK_SCOPE.h"
#include "ST/files/PackPasswords.h"
#include "ST/gfx/QALGFX.h"
#include "Argb.h"

namespace {

class Menu {
public:
    GameHarness h;
    std::unique_ptr<JSPRITE> floor;
    std::unique_ptr<GAME::PUZZLE_BOOK> book;
    std::vector<std::unique_ptr<FRAME_CHOISE_GROUP>> groups;
    int page = 1;

    static GameHarness::OPTIONS Options(int w, int hh, QAL::LANGUAGE language)
    {
        GameHarness::OPTIONS o;
        o.width = w;
        o.height = hh;
        o.language = language;
        return o;
    }

    // A logical screen of w x h, letterboxed into a display of
    // displayW x displayH when that is larger.
    Menu(int w, int hh, int displayW = 0, int displayH = 0, QAL::LANGUAGE language = QAL::LANGUAGE::RUSSIAN)
        : h(Options(displayW > 0 ? displayW : w, displayH > 0 ? displayH : hh, language))
    {
        if (!h.ok)
            return;
        if (displayW > 0) {
            h.game.gfx.SetAdaptScreen(w, hh);
            h.game.middle = {w / 2, hh / 2};
        }
        CaptureStdout quiet;
        {
            const QAL::PACK_SCOPE menu(GAME::Ctx().res.C_NAME_PACK_MENU, C_PAS_MENY);
            floor = std::make_unique<JSPRITE>(GAME::Ctx().res.chMAIN_MENU_LENOLIUM, 0);
        }
        floor->SetSizePix(w, hh);
        floor->StreckenTexelz();
        floor->CalculateHotSpot(QAL::JENUM::HOT_CENTER);
        floor->SetPos(w / 2, hh / 2);
        book = std::make_unique<GAME::PUZZLE_BOOK>();
        groups = FRAME_CHOISE_GROUP::ReadList("pzls.xml");
        for (auto& g : groups)
            g->SetPos(w / 2, hh / 2);
        Open(1);
        h.Show([this] {
            book->Update();
            return Group().Update();
        }, {}, [this] {
            floor->Render(0);
            book->Render();
            Group().Render();
            book->RenderActiveButtons();
        });
    }
    FRAME_CHOISE_GROUP& Group() { return *groups.at(static_cast<size_t>(page - 1)); }
    void Open(int p)
    {
        page = p;
        book->DropButton(p);
    }
    std::vector<uint32_t> Shot(const std::string& name)
    {
        h.MoveTo(h.Width() - 8, 8);  // the cursor out of the way
        return h.Screenshot(name);
    }
};

// The mark's rim is flat leaf green.
bool Green(uint32_t c)
{
    const auto near = [](uint32_t v, uint32_t want) { return v + 3 >= want && v <= want + 3; };
    return near((c >> 16) & 0xFF, 0x5B) && near((c >> 8) & 0xFF, 0xA3) && near(c & 0xFF, 0x5B);
}

// On the rim's left side, at the bottom-left of the frame.
bool MarkedAt(const GameHarness& h, const std::vector<uint32_t>& shot, const FRAME& f)
{
    const int left = static_cast<int>(f.pos.x - f.quad.v[2].x / 2);
    const int bottom = static_cast<int>(f.pos.y + f.quad.v[2].y / 2);
    return Green(h.At(shot, left - 5, bottom - 18));
}

struct PageBox {
    float left, top, right, bottom;
};

// A sprite's rectangle about its centre, as a page's tiles are placed.
PageBox PageBoxOf(const JSPRITE& s)
{
    const float w = s.quad.v[2].x, h = s.quad.v[2].y;
    return {s.pos.x - w / 2, s.pos.y - h / 2, s.pos.x + w / 2, s.pos.y + h / 2};
}

bool NearColour(uint32_t a, uint32_t b, int tolerance)
{
    for (int shift : {16, 8, 0})
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > tolerance)
            return false;
    return true;
}

// Just below the photo's white mount, where the chosen one casts its shadow.
int BelowMount(const GameHarness& h, const std::vector<uint32_t>& shot, const FRAME& f)
{
    const int bottom = static_cast<int>(f.pos.y + f.quad.v[2].y / 2) + 10;
    return Brightness(h.At(shot, static_cast<int>(f.pos.x) - 20, bottom + 3));
}

void ShowBook(Menu& m, const std::string& name)
{
    ASSERT_TRUE(m.h.ok);
    ASSERT_EQ(m.groups.size(), 4u);
    FRAME_CHOISE_GROUP& g = m.Group();
    g.frames[2]->collected = true;
    g.frames[5]->collected = true;
    const auto shot = m.Shot(name);
    ASSERT_FALSE(shot.empty());
    EXPECT_TRUE(MarkedAt(m.h, shot, *g.frames[2]));
    EXPECT_TRUE(MarkedAt(m.h, shot, *g.frames[5]));
    EXPECT_FALSE(MarkedAt(m.h, shot, *g.frames[3]));
    ASSERT_EQ(g.selected, 1);
    EXPECT_LT(BelowMount(m.h, shot, *g.frames[1]) + 30, BelowMount(m.h, shot, *g.frames[0]))
        << "the chosen photo stands out";
}

} // namespace

TEST(PictureBookLook, Book1024x768)
{
    Menu m(1024, 768);
    ShowBook(m, "book_1024x768");

    // The patterns' second page with the saves tab shown and open.
    m.Open(4);
    m.book->Saves(true);
    m.Group().frames[8]->collected = true;
    m.h.Click(static_cast<int>(m.Group().nextButton->pos.x), static_cast<int>(m.Group().nextButton->pos.y));
    ASSERT_EQ(m.Group().pageIndex, 1);
    m.book->DropButton(GAME::PUZZLE_BOOK::SAVES_PAGE);
    const auto shot = m.Shot("book_1024x768_patterns_page2");
    EXPECT_TRUE(MarkedAt(m.h, shot, *m.Group().frames[8]));

    // Upright pictures are the narrowest: the mark still fits on them.
    m.Open(3);
    m.book->Saves(false);
    for (const auto& f : m.Group().frames)
        f->collected = f->size.y > f->size.x;
    const auto things = m.Shot("book_1024x768_upright");
    int upright = 0;
    for (const auto& f : m.Group().frames)
        if (f->collected) {
            ++upright;
            EXPECT_TRUE(MarkedAt(m.h, things, *f));
        }
    EXPECT_GE(upright, 2);
}

TEST(PictureBookLook, Book1280x1024)
{
    Menu m(1280, 1024);
    ShowBook(m, "book_1280x1024");
}

TEST(PictureBookLook, Book1024x768OnA1280x1024Display)
{
    // The picture 1280 x 960 at y 32: every logical point is 1.25 display pixels.
    Menu m(1024, 768, 1280, 1024);
    ASSERT_TRUE(m.h.ok);
    m.Group().frames[2]->collected = true;
    const auto shot = m.Shot("book_1024x768_on_1280x1024");
    ASSERT_FALSE(shot.empty());
    EXPECT_EQ(m.h.At(shot, 640, 10), 0xFF000000u) << "the bar above the picture";
    EXPECT_NE(m.h.At(shot, 640, 40), 0xFF000000u) << "the picture";
    // The mark's rim, 2.5 display pixels wide, somewhere about where it falls.
    const FRAME& f = *m.Group().frames[2];
    const int x = static_cast<int>(static_cast<float>(static_cast<int>(f.pos.x - f.quad.v[2].x / 2) - 5) * 1.25f);
    const int y = static_cast<int>(static_cast<float>(static_cast<int>(f.pos.y + f.quad.v[2].y / 2) - 18) * 1.25f);
    bool rim = false;
    for (int dx = -1; dx <= 1; ++dx)
        rim = rim || Green(m.h.At(shot, x + dx, y + 32));
    EXPECT_TRUE(rim);
}

TEST(PictureBookLook, Book1920x1080)
{
    Menu m(1920, 1080);
    ShowBook(m, "book_1920x1080");
}

TEST(PictureBookLook, BookInEnglish)
{
    for (const auto& [w, hh] : {std::pair{1024, 768}, std::pair{1920, 1080}}) {
        Menu m(w, hh, 0, 0, QAL::LANGUAGE::ENGLISH);
        ShowBook(m, "book_" + std::to_string(w) + "x" + std::to_string(hh) + "_en");
    }
}

// Letterboxed at a scale that is no whole number the pages are drawn
// smoothed; where one tile of a page meets the next, the paper must not
// take in the far edge of its tile (the border), a line across the page.
TEST(PictureBookLook, PagesShowNoSeamsWhenLetterboxed)
{
    const struct {
        int w, h, dw, dh;
    } cases[] = {{1024, 768, 2560, 1440}, {1920, 1080, 2560, 1440}, {1024, 768, 3840, 2160}};
    int unreadable = 0;
    for (const auto& c : cases) {
        const std::string name = "book_pages_" + std::to_string(c.w) + "x" + std::to_string(c.h) + "_on_" +
                                 std::to_string(c.dw) + "x" + std::to_string(c.dh);
        SCOPED_TRACE(name);
        Menu m(c.w, c.h, c.dw, c.dh);
        ASSERT_TRUE(m.h.ok);
        QAL::QALGFX& gfx = m.h.game.gfx;
        GAME::PUZZLE_BOOK& b = *m.book;
        // The pages alone, filtered as the menu leaves it when letterboxed.
        m.h.Show([] { return 0; }, {}, [&] {
            gfx.SetAnisotropic(false);
            b.leftPage->Render(0);
            b.rightPage->Render(0);
        });
        // A loaded machine was seen to give a hidden large window another size.
        const size_t pixels = static_cast<size_t>(c.dw) * static_cast<size_t>(c.dh);
        std::vector<uint32_t> shot;
        for (int attempt = 0; attempt < 3 && shot.size() != pixels; ++attempt)
            shot = m.Shot(name);
        if (shot.size() != pixels) {
            ++unreadable;
            continue;
        }
        const PageBox outer = PageBoxOf(*b.leftPage->slice[GAME::JTILE_MAP_9::TL]);
        const PageBox outerEnd = PageBoxOf(*b.rightPage->slice[GAME::JTILE_MAP_9::BR]);
        const PageBox spine = PageBoxOf(*b.rightPage->slice[GAME::JTILE_MAP_9::L]);
        // Inside the border and the paper's rounded corners, beside the spine.
        constexpr float inset = 24.0f;
        const float left = outer.left + inset, top = outer.top + inset;
        const float right = outerEnd.right - inset, bottom = outerEnd.bottom - inset;
        float from[2], to[2], gap[2], gapEnd[2];
        gfx.ProjectToBackBuffer(left, top, from);
        gfx.ProjectToBackBuffer(right, bottom, to);
        gfx.ProjectToBackBuffer(spine.left, top, gap);
        gfx.ProjectToBackBuffer(spine.right, top, gapEnd);
        const uint32_t paper = m.h.At(shot, static_cast<int>(from[0]) + 4, static_cast<int>(from[1]) + 4);
        int off = 0, firstX = -1, firstY = -1;
        for (int y = static_cast<int>(from[1]); y < static_cast<int>(to[1]); ++y)
            for (int x = static_cast<int>(from[0]); x < static_cast<int>(to[0]); ++x) {
                const bool inSpine = x >= static_cast<int>(gap[0]) - 1 && x <= static_cast<int>(gapEnd[0]) + 1;
                if (!inSpine && !NearColour(m.h.At(shot, x, y), paper, 2) && off++ == 0) {
                    firstX = x;
                    firstY = y;
                }
            }
        EXPECT_EQ(off, 0) << "pixels off the paper's colour, the first at " << firstX << ", " << firstY;
    }
    if (unreadable == static_cast<int>(std::size(cases)))
        GTEST_SKIP() << "no window came out at its size";
}

// Each tab's caption is written inside its tab's light plate, a long one
// smaller; the picture groups' captions keep the font's own size.
TEST(PictureBookLook, TabCaptionsFitTheirPlates)
{
  for (const QAL::LANGUAGE language : {QAL::LANGUAGE::RUSSIAN, QAL::LANGUAGE::ENGLISH}) {
    SCOPED_TRACE(language == QAL::LANGUAGE::ENGLISH ? "English" : "Russian");
    Menu m(1024, 768, 0, 0, language);
    ASSERT_TRUE(m.h.ok);
    ASSERT_NE(comix, nullptr);
    GAME::PUZZLE_BOOK& b = *m.book;
    b.Saves(true);
    std::vector<BUTTONACT*> tabs;
    for (const auto& t : b.groupTabs)
        tabs.push_back(t.get());
    tabs.push_back(b.savesTab.get());
    // The tabs alone, then their captions alone, in red.
    m.h.Show([] { return 0; }, {}, [&] {
        for (BUTTONACT* t : tabs)
            t->Render(0);
    });
    const std::string en = language == QAL::LANGUAGE::ENGLISH ? "_en" : "";
    const auto plates = m.Shot("book_tabs" + en);
    const int colour = comix->GetColor();
    m.h.Show([] { return 0; }, {}, [&] {
        comix->SetColor(static_cast<int>(0xFFFF0000u));
        b.RenderActiveButtons();
    });
    const auto captions = m.Shot("book_tab_captions" + en);
    comix->SetColor(colour);
    ASSERT_FALSE(plates.empty());
    ASSERT_FALSE(captions.empty());
    const auto plate = [](uint32_t c) { return ((c >> 16) & 0xFF) > 200 && (c & 0xFF) > 170; };
    const auto red = [](uint32_t c) { return ((c >> 16) & 0xFF) > 160 && ((c >> 8) & 0xFF) < 90 && (c & 0xFF) < 90; };
    for (size_t i = 0; i < tabs.size(); ++i) {
        SCOPED_TRACE("tab " + std::to_string(i + 1));
        const int x = static_cast<int>(tabs[i]->pos.x), y = static_cast<int>(tabs[i]->pos.y);
        int plateLeft = x + 100, plateRight = x - 100, inkLeft = x + 100, inkRight = x - 100;
        for (int px = x - 100; px <= x + 100; ++px) {
            if (plate(m.h.At(plates, px, y - 5))) {
                plateLeft = std::min(plateLeft, px);
                plateRight = std::max(plateRight, px);
            }
            for (int py = y - 30; py <= y + 20; ++py)
                if (red(m.h.At(captions, px, py))) {
                    inkLeft = std::min(inkLeft, px);
                    inkRight = std::max(inkRight, px);
                }
        }
        ASSERT_LT(plateLeft, plateRight) << "a plate";
        ASSERT_LT(inkLeft, inkRight) << "a caption";
        EXPECT_GE(inkLeft, plateLeft + 2) << "plate " << plateLeft << " to " << plateRight;
        EXPECT_LE(inkRight, plateRight - 2) << "plate " << plateLeft << " to " << plateRight;
    }
    for (const char* group : {GAME::Ctx().text.chTEXT_BOOK_0, GAME::Ctx().text.chTEXT_BOOK_1, GAME::Ctx().text.chTEXT_BOOK_2, GAME::Ctx().text.chTEXT_BOOK_3})
        EXPECT_FLOAT_EQ(comix->ScaleWithin(group, b.CaptionRoom()), comix->GetSize()) << group;
  }
}
