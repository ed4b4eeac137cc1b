#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BlockFont.h"
#include "CaptureStdout.h"
#include "WidgetScene.h"
#include "ST/widgets/JLISTBOX.h"

namespace {

constexpr uint32_t kBack = 0xFF202020, kHighlight = 0xFF2F8F9D;

// Digit d is drawn in Digit(d), the letter A + i in Letter(i): rows can be
// read back from their colours.
uint32_t Digit(int d) { return 0xFF000000u | static_cast<uint32_t>(0x10 * d); }
uint32_t Letter(int i) { return 0xFF000000u | static_cast<uint32_t>(0x10 * (i + 1)) << 8; }

// Rows 12 high (the highlight image), a background of 5 rows, at (0, 0).
class JLISTBOXTest : public ::testing::Test {
protected:
    WidgetScene s{320, 160};
    std::unique_ptr<QAL::JFONT> font;
    std::unique_ptr<JLISTBOX> list;
    char names[7][2] = {"A", "B", "C", "D", "E", "F", "G"};

    void SetUp() override
    {
        ASSERT_TRUE(s.g.ok);
        CaptureStdout quiet;
        WritePng("back.png", 150, 60, kBack);
        WritePng("row.png", 100, 12, kHighlight);
        WidgetScene::Strip("slider.png", 8, 8, {0xFF111111, 0xFF222222, 0xFF333333, 0xFF444444});
        WidgetScene::Strip("minus.png", 8, 8, {0xFF555555, 0xFF555555, 0xFF555555, 0xFF555555});
        WidgetScene::Strip("plus.png", 8, 8, {0xFF666666, 0xFF666666, 0xFF666666, 0xFF666666});
        std::vector<std::pair<int, uint32_t>> glyphs;
        for (int d = 0; d <= 9; ++d)
            glyphs.emplace_back('0' + d, Digit(d));
        for (int i = 0; i < 7; ++i)
            glyphs.emplace_back('A' + i, Letter(i));
        WriteBlockFont("f.fnt", 8, 6, 8, glyphs);
        font = std::make_unique<QAL::JFONT>("f.fnt", 0);
        // White text: the glyphs keep their colours.
        const JLISTBOX::LOOK look{"back.png", "row.png", "slider.png", "minus.png", "plus.png",
                                  static_cast<int>(0xFFFFFFFFu)};
        list = std::make_unique<JLISTBOX>(look);
        list->SetPos(0.0f, 0.0f);
    }

    void Fill(int n)
    {
        CaptureStdout quiet;
        for (int i = 0; i < n; ++i)
            list->AddElement(font.get(), names[i]);
    }
    // Number and name colours of row i, as drawn.
    std::pair<uint32_t, uint32_t> Row(const std::vector<uint32_t>& f, int i)
    {
        const int y = 40 + 12 * i;
        return {s.g.At(f, 47, y), s.g.At(f, 102, y)};
    }
    void ClickRow(int i)
    {
        s.MoveTo(50, 12 * i + 6);
        s.Press();
        s.Step(*list);
        s.Release();
        s.Step(*list);
    }
};

} // namespace

TEST_F(JLISTBOXTest, ShowsTheLastAddedFirstNumberedFromTheScrollOffset)
{
    Fill(7);
    s.Step(*list);
    EXPECT_EQ(list->visibleRows, 5);
    EXPECT_EQ(list->scroll->maximum, 2.0f);
    struct Case {
        int offset;
        int firstElement, firstNumber;
    } cases[] = {{0, 6, 1}, {2, 4, 3}};
    for (const Case& c : cases) {
        list->scroll->SetValue(c.offset);
        s.Step(*list);
        ASSERT_EQ(list->offset, c.offset);
        const auto f = s.g.Frame(0xFF000000, [&] { list->Render(0); });
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(Row(f, i).first, Digit(c.firstNumber + i)) << "offset " << c.offset << " row " << i;
            EXPECT_EQ(Row(f, i).second, Letter(c.firstElement - i)) << "offset " << c.offset << " row " << i;
        }
        ClickRow(0);
        EXPECT_EQ(list->selected, c.firstElement);
        ClickRow(4);
        EXPECT_EQ(list->selected, c.firstElement - 4);
        EXPECT_STREQ(list->GetSelectedString(), names[c.firstElement - 4]);
    }
}

TEST_F(JLISTBOXTest, AddingSelectsTheNewElement)
{
    CaptureStdout traced;
    list->AddElement(font.get(), names[0]);
    list->AddElement(font.get(), names[1]);
    EXPECT_NE(traced.Take().find("Element added 1\n"), std::string::npos);
    EXPECT_EQ(list->selected, 1);
    EXPECT_FALSE(list->elements[0]->selected);
    EXPECT_TRUE(list->elements[1]->selected);
    EXPECT_EQ(list->lineHeight, 8);
    EXPECT_TRUE(list->SearchMatches("B"));
    EXPECT_FALSE(list->SearchMatches("b"));

    // The highlight on the selected row: B, added last, is at the top; it is
    // centred 210 right of the list and 35 below the row's top.
    s.Step(*list);
    const auto f = s.g.Frame(0xFF000000, [&] { list->Render(0); });
    EXPECT_EQ(s.g.At(f, 200, 35), kHighlight);
    EXPECT_EQ(s.g.At(f, 200, 47), 0xFF000000u);
    EXPECT_EQ(s.g.At(f, 140, 18), kBack);
}

TEST_F(JLISTBOXTest, DeletingTheTopOfAScrolledListScrollsUpAndSelectsTheNext)
{
    Fill(7);
    s.Step(*list);
    list->scroll->SetValue(2);
    s.Step(*list);
    ClickRow(0);
    ASSERT_EQ(list->selected, 4);
    EXPECT_EQ(list->DelElement(), 0);
    EXPECT_EQ(list->elements.size(), 6u);
    EXPECT_STREQ(list->lastRemoved.name, "E");
    EXPECT_EQ(list->selected, 3);
    EXPECT_TRUE(list->elements[3]->selected);
    EXPECT_EQ(list->scroll->GetValue(), 1);
    s.Step(*list);
    EXPECT_EQ(list->offset, 1);
    EXPECT_STREQ(list->GetSelectedString(), "D");

    list->DelElement();
    s.Step(*list);
    EXPECT_EQ(list->scroll->maximum, 0.0f) << "five rows left: the bar hides";
    EXPECT_EQ(list->offset, 0);

    list->selected = 0;
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(list->DelElement(), 0);
    EXPECT_EQ(list->DelElement(), 1) << "empty";
    EXPECT_EQ(list->GetSelectedString(), nullptr);
    s.Step(*list);
    EXPECT_EQ(list->Render(0), 0);
}
