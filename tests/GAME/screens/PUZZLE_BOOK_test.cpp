#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "CaptureStdout.h"
#include "GameHarness.h"
#include "GAME/screens/FRAME_CHOISE_GROUP.h"
#include "GAME/screens/PUZZLE_BOOK.h"

using GAME::PUZZLE_BOOK;

namespace {

// The book on the screen, run and drawn by the game's frame; the pages its
// tabs answer are kept in hits instead of switching pages.
class Desk {
public:
    GameHarness h;
    std::unique_ptr<PUZZLE_BOOK> book;
    std::vector<int> hits;

    explicit Desk(int w = 1024, int hh = 768) : h(GameHarness::OPTIONS{w, hh})
    {
        if (!h.ok)
            return;
        CaptureStdout quiet;
        book = std::make_unique<PUZZLE_BOOK>();
        h.Show(
            [this] {
                if (const int page = book->Update(); page != PUZZLE_BOOK::NO_PAGE)
                    hits.push_back(page);
                return 1;
            },
            {}, [this] {
            book->Render();
            book->RenderActiveButtons();
        });
    }
    void Click(const BUTTONACT& tab) { h.Click(static_cast<int>(tab.pos.x), static_cast<int>(tab.pos.y)); }
    std::vector<bool> Active() const
    {
        std::vector<bool> on;
        for (const auto& tab : book->groupTabs)
            on.push_back(tab->active);
        on.push_back(book->savesTab->active);
        return on;
    }
};

struct Box {
    int left, top, right, bottom;
    bool Overlaps(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
    bool Inside(const Box& o) const { return left >= o.left && right <= o.right && top >= o.top && bottom <= o.bottom; }
};

std::ostream& operator<<(std::ostream& out, const Box& b)
{
    return out << "(" << b.left << "," << b.top << ")-(" << b.right << "," << b.bottom << ")";
}

// The photo on its white mount, and the count label hanging below it.
Box Mount(const FRAME& f)
{
    const int w = static_cast<int>(f.quad.v[2].x) + 20, h = static_cast<int>(f.quad.v[2].y) + 20;
    const int x = static_cast<int>(f.pos.x), y = static_cast<int>(f.pos.y);
    return {x - w / 2, y - h / 2, x + w / 2, y + h / 2};
}

Box Label(const FRAME& f)
{
    const int x = static_cast<int>(f.pos.x + f.quad.v[2].x / 2 + 10);
    const int y = static_cast<int>(f.pos.y + f.quad.v[2].y / 2 + 48);
    return {x - f.info->labelWidth, y - f.info->labelHeight, x, y};
}

Box Button(const JBUTTONMAP4& b)
{
    const int x = static_cast<int>(b.pos.x), y = static_cast<int>(b.pos.y);
    return {x - b.frameSize.x / 2, y - b.frameSize.y / 2, x + b.frameSize.x / 2, y + b.frameSize.y / 2};
}

// The two pages' outer edges.
Box Pages(const PUZZLE_BOOK& book)
{
    using GAME::JTILE_MAP_9;
    const JSPRITE& tl = *book.leftPage->slice[JTILE_MAP_9::TL];
    const JSPRITE& br = *book.rightPage->slice[JTILE_MAP_9::BR];
    return {static_cast<int>(tl.pos.x - tl.quad.v[3].x / 2), static_cast<int>(tl.pos.y - tl.quad.v[1].y / 2),
            static_cast<int>(br.pos.x + br.quad.v[3].x / 2), static_cast<int>(br.pos.y + br.quad.v[1].y / 2)};
}

} // namespace

TEST(PUZZLE_BOOK, TabsAnswerTheirPagesAndTheFifthGroupIsTheOwnPictures)
{
    Desk d;
    ASSERT_TRUE(d.h.ok);
    PUZZLE_BOOK& book = *d.book;
    EXPECT_FALSE(book.showSaves);
    for (int i = 0; i < 4; ++i)
        d.Click(*book.tabs[i]);
    EXPECT_EQ(d.hits, (std::vector<int>{1, 2, 3, 4}));
    d.hits.clear();
    d.Click(*book.groupTabs[4]);
    EXPECT_EQ(d.hits, (std::vector<int>{5})) << "the own pictures' tab, and not the hidden saves tab";
    d.hits.clear();
    book.Saves(true);
    d.Click(*book.savesTab);
    EXPECT_EQ(d.hits, (std::vector<int>{PUZZLE_BOOK::SAVES_PAGE})) << "the saves tab, in the sixth row";
    book.Saves(false);
    d.hits.clear();
    d.Click(*book.savesTab);
    EXPECT_TRUE(d.hits.empty());

    book.DropButton(2);
    d.Click(*book.tabs[1]);
    EXPECT_EQ(d.hits, (std::vector<int>{2})) << "the open page's tab opens it again";
}

TEST(PUZZLE_BOOK, DropButtonMarksOnlyTheOpenPagesTab)
{
    Desk d;
    ASSERT_TRUE(d.h.ok);
    const struct {
        int page;
        int marked;  // index into groups 1-5 then saves; -1 none
    } cases[] = {{1, 0}, {3, 2}, {4, 3}, {5, 4}, {PUZZLE_BOOK::SAVES_PAGE, 5}, {0, -1}, {6, -1}, {11, -1}, {1, 0}};
    for (const auto& c : cases) {
        d.book->DropButton(c.page);
        std::vector<bool> expected(6, true);
        if (c.marked >= 0)
            expected[static_cast<size_t>(c.marked)] = false;
        EXPECT_EQ(d.Active(), expected) << "page " << c.page;
    }
}

// Figures worked out for the art at each screen: the book's rectangle, the
// tabs' rows and the photos' longer side.
TEST(PUZZLE_BOOK, LayoutFitsEveryScreen)
{
    const struct {
        int w, h;
        Box book;
        int rows[6];
        int longSide;
    } screens[] = {
        {1024, 768, {102, 115, 921, 652}, {222, 300, 378, 456, 534, 612}, 103},
        {1440, 900, {144, 135, 1296, 765}, {256, 347, 439, 530, 621, 713}, 153},
        {1920, 1080, {192, 162, 1728, 918}, {301, 411, 520, 630, 740, 849}, 210},
        {1280, 1024, {128, 153, 1152, 870}, {286, 390, 494, 598, 702, 806}, 133},
    };
    for (const auto& s : screens) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        Desk d(s.w, s.h);
        ASSERT_TRUE(d.h.ok);
        const PUZZLE_BOOK& book = *d.book;
        const Box rect{book.left, book.top, book.right, book.bottom};
        EXPECT_EQ(rect.left, s.book.left);
        EXPECT_EQ(rect.top, s.book.top);
        EXPECT_EQ(rect.right, s.book.right);
        EXPECT_EQ(rect.bottom, s.book.bottom);
        const Box pages = Pages(book);
        EXPECT_NEAR(pages.left, rect.left, 2) << pages;
        EXPECT_NEAR(pages.right, rect.right, 2) << pages;
        EXPECT_NEAR(pages.top, rect.top, 2) << pages;
        EXPECT_NEAR(pages.bottom, rect.bottom, 2) << pages;
        for (int row = 0; row < 6; ++row) {
            const BUTTONACT& tab = row < 5 ? *book.groupTabs[row] : *book.savesTab;
            EXPECT_EQ(static_cast<int>(tab.pos.y), s.rows[row]) << "row " << row + 1;
            const Box b = Button(tab);
            EXPECT_LT(b.left, rect.left) << "a tab sticks out of the book";
            EXPECT_GT(b.right, rect.left);
            EXPECT_LE(b.bottom, rect.bottom) << "row " << row + 1 << " hangs below the book";
        }

        CaptureStdout quiet;
        for (const auto& group : FRAME_CHOISE_GROUP::ReadList("pzls.xml")) {
            group->SetPos(s.w / 2, s.h / 2);
            int longest = 0;
            for (const auto& f : group->frames)
                longest = std::max(longest, static_cast<int>(std::max(f->quad.v[2].x, f->quad.v[2].y)));
            EXPECT_EQ(longest, s.longSide);
            const std::vector<Box> others = {Button(*group->nextButton), Button(*group->prevButton),
                                             {group->pageLabelX, group->pageLabelY, group->pageLabelX + 60,
                                              group->pageLabelY + 36}};
            for (size_t page = 0; page * 8 < group->frames.size(); ++page) {
                std::vector<Box> taken = others;
                for (size_t i = page * 8; i < std::min(group->frames.size(), page * 8 + 8); ++i) {
                    const FRAME& f = *group->frames[i];
                    for (const Box& b : {Mount(f), Label(f)}) {
                        EXPECT_TRUE(b.Inside(rect)) << "picture " << i << " " << b;
                        for (const Box& t : taken)
                            EXPECT_FALSE(b.Overlaps(t)) << "picture " << i << " " << b << " and " << t;
                    }
                    taken.push_back(Mount(f));
                    taken.push_back(Label(f));
                }
            }
        }
    }
}
