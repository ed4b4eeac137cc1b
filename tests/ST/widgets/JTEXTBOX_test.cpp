#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "BlockFont.h"
#include "CaptureStdout.h"
#include "WidgetScene.h"
#include "ST/widgets/JTEXTBOX.h"

namespace {

constexpr uint32_t kBox = 0xFF404040;
constexpr uint32_t kA = 0xFFFF0000, kB = 0xFF00FF00, kC = 0xFF0000FF, kCaret = 0xFFFFFF00;

// A font of line height 20 (cell 20, box height 34) and a box at (10, 20).
class JTEXTBOXTest : public ::testing::Test {
protected:
    WidgetScene s{480, 80};
    std::unique_ptr<QAL::JFONT> font;
    std::unique_ptr<JTEXTBOX> box;

    void SetUp() override
    {
        ASSERT_TRUE(s.g.ok);
        WritePng("box.png", 8, 8, kBox);
        WriteBlockFont("f.fnt", 20, 10, 14, {{'a', kA}, {'b', kB}, {'c', kC}, {'|', kCaret}, {0x416, kA}});
        CaptureStdout quiet;
        font = std::make_unique<QAL::JFONT>("f.fnt", 0);
        box = std::make_unique<JTEXTBOX>("box.png", font.get());
        box->SetWidth(400);
        box->SetPos(10.0f, 20.0f);
    }
    int Type(const std::u16string& typed, int vk = 65)
    {
        s.Key(vk, typed);
        CaptureStdout quiet;
        return s.Step(*box);
    }
    int Press(int vk) { return Type(u"", vk); }
};

} // namespace

TEST_F(JTEXTBOXTest, CellsComeFromTheFontsLineHeight)
{
    EXPECT_EQ(box->cell, 20);
    EXPECT_FLOAT_EQ(box->height, 34.0f);
    EXPECT_EQ(box->maxLength, 19);
    JTEXTBOX narrow("box.png", font.get());
    EXPECT_EQ(narrow.maxLength, 9) << "200 wide";
    EXPECT_FLOAT_EQ(narrow.x, static_cast<float>(s.g.game.middle.x));
    font->SetSize(1.5f);
    JTEXTBOX scaled("box.png", font.get());
    EXPECT_EQ(scaled.cell, 30);
    JTEXTBOX fontless("box.png", nullptr);
    EXPECT_GT(fontless.cell, 0) << "no division by zero";
}

TEST_F(JTEXTBOXTest, TypingInsertsAtTheCaretAndEditingKeysMoveAndDelete)
{
    EXPECT_EQ(Type(u"a"), 1);
    EXPECT_EQ(Type(u"b"), 1);
    EXPECT_EQ(Press(37), 0);
    EXPECT_EQ(Type(u"c"), 1);
    EXPECT_EQ(box->text, L"acb");
    EXPECT_EQ(box->caret.index, 2);
    EXPECT_EQ(box->lastTyped, L"c");

    EXPECT_EQ(Press(46), 3);
    EXPECT_EQ(box->text, L"ac");
    EXPECT_EQ(Press(46), 3) << "delete at the end changes nothing";
    EXPECT_EQ(box->text, L"ac");
    EXPECT_EQ(Press(8), 2);
    EXPECT_EQ(box->text, L"a");
    EXPECT_EQ(box->caret.index, 1);
    Press(37);
    Press(37);
    EXPECT_EQ(box->caret.index, 0) << "not below 0";
    EXPECT_EQ(Press(8), 2) << "backspace at the start still reports";
    EXPECT_EQ(box->text, L"a");
    Press(39);
    Press(39);
    EXPECT_EQ(box->caret.index, 1) << "not past the end";
    EXPECT_TRUE(box->lastTyped.empty());
}

TEST_F(JTEXTBOXTest, FilterRefusesPunctuationSpaceAndNumeroSign)
{
    const std::u16string refused = u".%'*^&,=+\"|!@$#\u2116<>:;/?\\`~[]{} ";
    for (char16_t c : refused) {
        EXPECT_EQ(Type(std::u16string(1, c)), 1) << static_cast<int>(c);
        EXPECT_TRUE(box->text.empty()) << static_cast<int>(c);
    }
    EXPECT_EQ(Type(u" a"), 1) << "a space first is refused too";
    EXPECT_TRUE(box->text.empty());
    for (const char16_t* ok : {u"\u0416", u"-", u"_", u"(", u")", u"7", u"\u0451", u"Q"})
        EXPECT_EQ(Type(ok), 1);
    EXPECT_EQ(box->text, L"\u0416-_()7\u0451Q");
}

TEST_F(JTEXTBOXTest, FullBoxIgnoresTyping)
{
    for (int i = 0; i < 25; ++i)
        Type(u"a");
    EXPECT_EQ(box->text.size(), 19u);
    Press(37);
    EXPECT_EQ(Type(u"b"), 1);
    EXPECT_EQ(box->text, std::wstring(19, L'a'));
}

TEST_F(JTEXTBOXTest, GetStringTrimsSpacesAndGivesUtf8)
{
    box->text = L"\u041F\u0435\u0442\u044F  ";  // Петя and two spaces
    box->caret.index = 6;
    std::unique_ptr<char[]> name(box->GetString());
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name.get(), "\u041F\u0435\u0442\u044F");
    EXPECT_EQ(std::strlen(name.get()), 8u);
    EXPECT_EQ(box->caret.index, 4);
    box->text = L"   ";
    EXPECT_EQ(box->GetString(), nullptr);
    EXPECT_TRUE(box->text.empty());
}

TEST_F(JTEXTBOXTest, MousePlacesTheCaretAndClickingOutsideStopsTyping)
{
    box->text = L"abc";  // cells at x 30, 50, 70; the first half of the first counts as before it
    struct Case {
        int x;
        int caret;
    } cases[] = {{45, 1}, {55, 2}, {89, 3}, {35, 0}, {15, 0}, {300, 3}};
    for (const Case& c : cases) {
        s.MoveTo(c.x, 37);
        s.Press();
        s.Step(*box);
        s.Release();
        s.Step(*box);
        EXPECT_EQ(box->caret.index, c.caret) << c.x;
        EXPECT_TRUE(box->active);
    }
    s.MoveTo(200, 70);
    s.Press();
    s.Step(*box);
    s.Release();
    EXPECT_FALSE(box->active);
    EXPECT_EQ(Type(u"a"), 0);
    EXPECT_EQ(Press(8), 0);
    EXPECT_EQ(box->text, L"abc");
}

TEST_F(JTEXTBOXTest, CaretBlinksOnceASecondAndIsDrawnInItsCell)
{
    s.g.game.timer.delta = 0.3f;
    const bool expected[] = {true, false, false, false, true, false};  // at 0.3, 0.6, 0.9, 1.2 (reset), 0.3, 0.6
    for (bool visible : expected) {
        box->Update(0, 0.0f);
        EXPECT_EQ(box->caret.visible, visible) << box->caret.timer;
    }
    box->text = L"ab";
    box->caret = {true, 1, 0.0f};
    auto f = s.g.Frame(0xFF000000, [&] { box->Render(0); });
    // Text top: 20 + (34 - 20) / 2 = 27.
    EXPECT_EQ(s.g.At(f, 35, 30), kA);
    EXPECT_EQ(s.g.At(f, 55, 30), kCaret) << "the caret in the cell after the first letter";
    EXPECT_EQ(s.g.At(f, 12, 22), kBox);
    EXPECT_EQ(s.g.At(f, 408, 52), kBox) << "400 x 34";
    EXPECT_EQ(s.g.At(f, 408, 55), 0xFF000000u);
    box->active = false;
    f = s.g.Frame(0xFF000000, [&] { box->Render(0); });
    EXPECT_EQ(s.g.At(f, 55, 30), kB) << "no caret while inactive";
}
