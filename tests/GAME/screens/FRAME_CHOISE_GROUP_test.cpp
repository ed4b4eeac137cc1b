#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "CaptureStdout.h"
#include "GameHarness.h"
#include "TextFile.h"
#include "GAME/shared/SharedArt.h"
#include "GAME/screens/FRAME_CHOISE_GROUP.h"

namespace {

// A group element of n pictures with the baked thumbnails.
std::string Pictures(int n)
{
    std::string xml = "<group>";
    for (int i = 0; i < n; ++i)
        xml += i % 2 == 0 ? "<pic adrSm=\"t_boats.jpg\" adrFm=\"boats.jpg\" amount=\"48\" rot=\"true\"/>"
                          : "<pic adrSm=\"t_cups.jpg\" adrFm=\"cups.jpg\" amount=\"60\" rot=\"false\"/>";
    return xml + "</group>";
}

std::unique_ptr<FRAME_CHOISE_GROUP> Group(const std::string& xml)
{
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(xml.c_str()));
    CaptureStdout quiet;
    return std::make_unique<FRAME_CHOISE_GROUP>(doc.first_child());
}

// A group on the screen, run and drawn by the game's frame; the group's
// answers that were not 0 are kept in order.
class Shelf {
public:
    GameHarness h;
    std::unique_ptr<FRAME_CHOISE_GROUP> group;
    std::vector<int> answers;

    explicit Shelf(int pictures)
    {
        if (!h.ok)
            return;
        group = Group(Pictures(pictures));
        group->SetPos(h.Width() / 2, h.Height() / 2);
        h.Show([this] {
            const int r = group->Update();
            if (r != 0)
                answers.push_back(r);
            return r;
        }, {}, [this] { group->Render(); });
    }
    JST::iPOINT At(int index) const
    {
        const FRAME& f = *group->frames[static_cast<size_t>(index)];
        return {static_cast<int>(f.pos.x), static_cast<int>(f.pos.y)};
    }
    JST::iPOINT At(const JBUTTONMAP4& button) const
    {
        return {static_cast<int>(button.pos.x), static_cast<int>(button.pos.y)};
    }
    void Click(JST::iPOINT p, int button = SDL_BUTTON_LEFT) { h.Click(p.x, p.y, button); }
    // A second press that the window procedure reports as a double click.
    void DoubleClick(JST::iPOINT p)
    {
        Click(p);
        GameHarness::PushButton(SDL_BUTTON_LEFT, true);
        h.game.input.EventMouseDblClick();
        h.Frame();
        h.Release();
    }
};

// How many pixels of the rectangle differ from the clear colour.
int Inked(const GameHarness& h, const std::vector<uint32_t>& frame, int x0, int y0, int x1, int y1)
{
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            n += (h.At(frame, x, y) & 0xFFFFFF) != 0;
    return n;
}

} // namespace

TEST(FRAME_CHOISE_GROUP, PagesOfEightWithPagingOnlyWhereThereIsAPage)
{
    GameHarness h;
    ASSERT_TRUE(h.ok);
    struct Case {
        int pictures;
        int pages;
        bool next;
        int selected;
    } cases[] = {
        {0, 0, false, 1}, {1, 1, false, 0}, {2, 1, false, 1},  {8, 1, false, 1},
        {9, 2, true, 1},  {16, 2, true, 1}, {17, 3, true, 1},
    };
    for (const Case& c : cases) {
        auto g = Group(Pictures(c.pictures));
        EXPECT_EQ(g->frames.size(), static_cast<size_t>(c.pictures));
        EXPECT_EQ(g->pageCount, c.pages) << c.pictures;
        EXPECT_EQ(g->nextButton->active, c.next) << c.pictures;
        EXPECT_FALSE(g->prevButton->active) << c.pictures;
        EXPECT_EQ(g->selected, c.selected) << c.pictures;
        EXPECT_EQ(g->pageIndex, 0);
    }
    EXPECT_EQ(Group(Pictures(0))->Update(), -1) << "an empty group";
    EXPECT_EQ(Group(Pictures(0))->SelectedFrame(), nullptr);
    EXPECT_EQ(Group(Pictures(1))->SelectedFrame()->thumbPath, "t_boats.jpg");
}

TEST(FRAME_CHOISE_GROUP, PicturesReadTheirAttributesAndMissingOnesReadEmpty)
{
    GameHarness h;
    ASSERT_TRUE(h.ok);
    auto g = Group("<g><pic adrSm=\"t_cups.jpg\" adrFm=\"cups.jpg\" amount=\"60\" rot=\"yes\"/>stray text"
                   "<pic/><pic rot=\"0\" amount=\"twelve\"/></g>");
    ASSERT_EQ(g->frames.size(), 3u) << "text between pictures is no picture";
    const FRAME& cups = *g->frames[0];
    EXPECT_EQ(cups.thumbPath, "t_cups.jpg");
    EXPECT_EQ(cups.picturePath, "cups.jpg");
    EXPECT_EQ(cups.info->count, 60);
    EXPECT_TRUE(cups.rotation);
    for (size_t i : {1u, 2u}) {
        const FRAME& bare = *g->frames[i];
        EXPECT_EQ(bare.thumbPath, "");
        EXPECT_EQ(bare.picturePath, "");
        EXPECT_FALSE(bare.rotation);
        EXPECT_GE(bare.shortSide, 3) << "no amount: a random cut";
        EXPECT_LE(bare.shortSide, 12);
    }
}

TEST(FRAME_CHOISE_GROUP, ListFileGivesOneGroupPerElementAndNoneWhenUnreadable)
{
    GameHarness h;
    ASSERT_TRUE(h.ok);
    CaptureStdout quiet;
    const auto baked = FRAME_CHOISE_GROUP::ReadList("pzls.xml");
    ASSERT_EQ(baked.size(), 4u);
    for (const auto& g : baked)
        EXPECT_GE(g->frames.size(), 2u);

    WriteTextFile("five.xml", "<pzls>" + Pictures(2) + Pictures(3) + Pictures(1) + Pictures(2) + Pictures(9) +
                                  "</pzls>");
    const auto five = FRAME_CHOISE_GROUP::ReadList("five.xml");
    ASSERT_EQ(five.size(), 5u) << "a fifth group is read, though no tab leads to it";
    EXPECT_EQ(five[4]->pageCount, 2);

    WriteTextFile("broken.xml", "<pzls>" + Pictures(2) + "<group><pic/>");
    EXPECT_TRUE(FRAME_CHOISE_GROUP::ReadList("broken.xml").empty());
    EXPECT_TRUE(FRAME_CHOISE_GROUP::ReadList("absent.xml").empty());
    WriteTextFile("empty.xml", "");
    EXPECT_TRUE(FRAME_CHOISE_GROUP::ReadList("empty.xml").empty());
}

TEST(FRAME_CHOISE_GROUP, ClickSelectsDoubleClickAsksToStart)
{
    Shelf s(5);
    ASSERT_TRUE(s.h.ok);
    s.Click(s.At(3));
    EXPECT_EQ(s.group->selected, 3);
    s.Click(s.At(0), SDL_BUTTON_RIGHT);
    EXPECT_EQ(s.group->selected, 0) << "a right click selects too";
    s.Click(s.At(4));
    EXPECT_EQ(s.answers, (std::vector<int>{3, 4})) << "the index of the picture clicked (0 reads as nothing)";
    s.answers.clear();
    s.DoubleClick(s.At(2));
    EXPECT_EQ(s.group->selected, 2);
    EXPECT_EQ(s.answers, (std::vector<int>{2, FRAME_CHOISE_GROUP::START}));
    s.answers.clear();
    s.Click({s.h.Width() / 2, 40});
    EXPECT_TRUE(s.answers.empty()) << "a click beside the pictures";
    EXPECT_EQ(s.group->selected, 2);
}

TEST(FRAME_CHOISE_GROUP, PagingShowsTheNextEightAndSelectsTheFirstOfThem)
{
    Shelf s(9);
    ASSERT_TRUE(s.h.ok);
    EXPECT_EQ(s.group->selected, 1);
    const JST::iPOINT ninth = s.At(8);
    EXPECT_EQ(ninth.x, s.At(0).x) << "the ninth starts the next page where the first stands";
    s.Click(ninth);
    EXPECT_EQ(s.group->selected, 0) << "the ninth is not on the page shown, the first is";

    s.Click(s.At(*s.group->nextButton));
    EXPECT_EQ(s.group->pageIndex, 1);
    EXPECT_EQ(s.group->selected, 8);
    EXPECT_TRUE(s.group->prevButton->active);
    EXPECT_FALSE(s.group->nextButton->active);
    s.Click(s.At(*s.group->nextButton));
    EXPECT_EQ(s.group->pageIndex, 1) << "no page after the last";

    s.Click(s.At(*s.group->prevButton));
    EXPECT_EQ(s.group->pageIndex, 0);
    EXPECT_EQ(s.group->selected, 0);
    EXPECT_TRUE(s.group->nextButton->active);
    EXPECT_FALSE(s.group->prevButton->active);

    Shelf eight(8);
    ASSERT_TRUE(eight.h.ok);
    eight.Click(eight.At(*eight.group->nextButton));
    EXPECT_EQ(eight.group->pageIndex, 0) << "eight pictures fill one page";
}

// The page label is the big font's "1/2" at its place, and there is none
// for a single page.
TEST(FRAME_CHOISE_GROUP, PageLabelReadsPageOfPages)
{
    Shelf s(9);
    ASSERT_TRUE(s.h.ok);
    const FRAME_CHOISE_GROUP& g = *s.group;
    const int x0 = g.pageLabelX - 4, y0 = g.pageLabelY - 4, x1 = g.pageLabelX + 120, y1 = g.pageLabelY + 48;
    const auto label = s.h.Screenshot();
    ASSERT_FALSE(label.empty());
    EXPECT_GT(Inked(s.h, label, x0, y0, x1, y1), 50);

    s.h.Show({}, {}, [&] { big->Render(g.pageLabelX, g.pageLabelY, "1/2"); });
    const auto model = s.h.Screenshot();
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            ASSERT_EQ(s.h.At(label, x, y), s.h.At(model, x, y)) << x << "," << y;

    Shelf eight(8);
    ASSERT_TRUE(eight.h.ok);
    EXPECT_EQ(Inked(eight.h, eight.h.Screenshot(), x0, y0, x1, y1), 0);
}
