#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <cwchar>
#include <memory>
#include <string>
#include <vector>

#include "CaptureStdout.h"
#include "GameGfx.h"
#include "PngFile.h"
#include "PugiAllocations.h"
#include "TempDir.h"
#include "TextFile.h"
#include "ST/files/XmlValues.h"
#include "ST/gfx/JFONT.h"
#include "Argb.h"

using QAL::JFONT;

namespace {


struct Glyph {
    int id, x, y, w, h, yoffset;
    uint32_t color;  // what the glyph's cell of the page holds
};

// In file order. B comes twice: the later one must win. The period is last,
// so a missing character advances by its width.
const Glyph kGlyphs[] = {
    {'A', 0, 0, 6, 10, 2, 0xFFFF0000},    {'B', 8, 0, 4, 10, 0, 0xFF800000},   {'C', 14, 0, 5, 10, 0, 0xFF00FF00},
    {'D', 20, 0, 6, 10, 0, 0xFF0000FF},   {'E', 28, 0, 7, 10, 0, 0xFFFF00FF},  {'B', 36, 0, 7, 10, 0, 0xFF00FFFF},
    {0x416, 0, 12, 9, 12, 0, 0xFFFFFF00}, {0x44F, 10, 12, 8, 10, 0, 0xFFFF8000}, {'.', 20, 12, 3, 3, 0, 0xFF808080},
};
constexpr int kPageW = 64;
constexpr int kPageH = 32;

uint32_t ColorOf(int id)
{
    uint32_t c = 0;
    for (const Glyph& g : kGlyphs)
        if (g.id == id)
            c = g.color;
    return c;
}

std::string Description(int countAttr)
{
    std::string chars;
    for (const Glyph& g : kGlyphs)
        chars += "    <char id=\"" + std::to_string(g.id) + "\" x=\"" + std::to_string(g.x) + "\" y=\"" +
                 std::to_string(g.y) + "\" width=\"" + std::to_string(g.w) + "\" height=\"" + std::to_string(g.h) +
                 "\" xoffset=\"1\" yoffset=\"" + std::to_string(g.yoffset) + "\" xadvance=\"40\" page=\"0\" chnl=\"15\"/>\n";
    // lineHeight, xadvance and kerning are there to be ignored.
    return "<?xml version=\"1.0\"?>\n<font>\n  <info face=\"Test\" size=\"32\"/>\n"
           "  <common lineHeight=\"40\" base=\"30\" scaleW=\"64\" scaleH=\"32\" pages=\"1\"/>\n"
           "  <pages>\n    <page id=\"0\" file=\"page.png\"/>\n  </pages>\n  <chars count=\"" +
           std::to_string(countAttr) + "\">\n" + chars +
           "  </chars>\n  <kernings count=\"1\">\n    <kerning first=\"65\" second=\"67\" amount=\"-3\"/>\n"
           "  </kernings>\n</font>\n";
}

class JFONTTest : public ::testing::Test {
protected:
    GameGfx g{128, 96};
    TempDir dir;
    std::unique_ptr<JFONT> font;

    void SetUp() override
    {
        ASSERT_TRUE(g.ok);
        std::vector<uint32_t> page(kPageW * kPageH, 0);
        for (const Glyph& gl : kGlyphs)
            for (int y = gl.y; y < gl.y + gl.h; ++y)
                for (int x = gl.x; x < gl.x + gl.w; ++x)
                    page[static_cast<size_t>(y * kPageW + x)] = gl.color;
        ASSERT_TRUE(WritePng("page.png", kPageW, kPageH, page));
        WriteTextFile("font.fnt", Description(9));
        CaptureStdout quiet;
        font = std::make_unique<JFONT>("font.fnt", 0);
    }

    // Where a glyph was drawn: the colour at its top-left pixel and just outside it.
    void ExpectGlyphAt(const std::vector<uint32_t>& frame, int id, int left, int top) const
    {
        const uint32_t c = ColorOf(id);
        EXPECT_EQ(g.At(frame, left, top), c) << "glyph " << id << " at " << left << ", " << top;
        EXPECT_NE(g.At(frame, left - 1, top), c) << "glyph " << id << " starts at x " << left;
        EXPECT_NE(g.At(frame, left, top - 1), c) << "glyph " << id << " starts at y " << top;
    }
};

} // namespace

TEST_F(JFONTTest, ReadsSizeGlyphsAndPage)
{
    EXPECT_EQ(font->size, 32);
    EXPECT_EQ(font->height, 32) << "the size, not the file's line height";
    EXPECT_EQ(font->space, 8);
    EXPECT_EQ(font->count, 9);
    EXPECT_EQ(font->align, 1);
    ASSERT_NE(font->sprite, nullptr);
    EXPECT_EQ(font->sprite->size, JST::iPOINT(kPageW, kPageH));
    EXPECT_EQ(font->sprite->hotSpot, JST::iPOINT(0, 0));
    EXPECT_EQ(font->sprite->quad.layer, 100);
    EXPECT_EQ(font->sprite->quad.blend, QAL::JENUM::BLEND_ALPHA);
    EXPECT_FLOAT_EQ(font->sprite->quad.v[2].x, 32.0f);
    EXPECT_EQ(font->gfx, &g.gfx);

    ASSERT_NE(font->chars, nullptr);
    EXPECT_EQ(font->chars->id, '.') << "the list runs backwards";
    const JFONT::CHAR* a = font->chars.get();
    while (a != nullptr && a->id != 'A')
        a = a->next.get();
    ASSERT_NE(a, nullptr);
    EXPECT_FLOAT_EQ(a->left, 0.0f);
    EXPECT_FLOAT_EQ(a->right, 6.0f / kPageW);
    EXPECT_FLOAT_EQ(a->bottom, 10.0f / kPageH);
    EXPECT_EQ(a->xoffset, 1);
    EXPECT_EQ(a->yoffset, 2);
    EXPECT_EQ(font->GetLetterWidth('B'), 7) << "the later of two glyphs with one code";
    EXPECT_EQ(font->GetLetterWidth('Z'), 0);
}

TEST_F(JFONTTest, TracesLoadingAndAMismatchedCount)
{
    WriteTextFile("odd.fnt", Description(5));
    CaptureStdout out;
    JFONT odd("odd.fnt", 0);
    const std::string log = out.Take();
    EXPECT_EQ(log.rfind("loading font odd.fnt\n", 0), 0u) << log;
    EXPECT_NE(log.find("Count chars 9 not concide with chars count\n"), std::string::npos) << log;
    EXPECT_NE(log.find("fontLoaded\n"), std::string::npos) << log;
    EXPECT_EQ(odd.count, 9) << "accepted all the same";

    CaptureStdout again;
    JFONT fine("font.fnt", 0);
    EXPECT_EQ(again.Take().find("Count chars"), std::string::npos);
}

TEST_F(JFONTTest, AnUnreadableDescriptionGivesAnEmptyFont)
{
    CaptureStdout out;
    JFONT none("nope.fnt", 0);
    const std::string log = out.Take();
    EXPECT_NE(log.find("Cant open file nope.fntFont not loaded \n"), std::string::npos) << log;
    EXPECT_NE(log.find("size==0!!!\n"), std::string::npos) << log;
    EXPECT_EQ(none.size, 0);
    EXPECT_EQ(none.count, 0);
    EXPECT_EQ(none.space, 0);
    EXPECT_EQ(none.sprite->GetTexture(), g.gfx.GetDefaultTexture());
    EXPECT_EQ(none.GetStringLenght("AB"), 0);
    EXPECT_EQ(none.RenderLetter('A', 0, 0), 0);

    WriteTextFile("broken.fnt", "<font><info size=\"32\"/><pages><page file=\"page.png\"/>");
    CaptureStdout broken;
    JFONT half("broken.fnt", 0);
    broken.Take();
    EXPECT_EQ(half.size, 0) << "nothing is taken from a document that did not parse";

    const auto frame = g.Frame(kBlack, [&] { none.Rende(10, 10, "ABC"); });
    ASSERT_FALSE(frame.empty());
    for (uint32_t px : frame)
        ASSERT_EQ(px, kBlack);
}

TEST_F(JFONTTest, MeasuresTheFirstLine)
{
    const struct {
        const char* text;
        int width;
    } cases[] = {
        {"", 0},
        {"AB\nCDE", 6 + 7 + 2 * 8},
        {"\nAB", 0},
        {"A?", 6 + 8 + 0 + 8},  // a missing glyph counts its spacing only
        {"\xD0\x96\xD1\x8F", 9 + 8 + 2 * 8},  // "Жя" in UTF-8
    };
    for (const auto& c : cases)
        EXPECT_EQ(font->GetStringLenght(c.text), c.width) << c.text;
    EXPECT_EQ(font->GetStringLenght(L"\x416\x44F"), 9 + 8 + 2 * 8);

    EXPECT_EQ(font->GetStringHeight("one"), 32);
    EXPECT_EQ(font->GetStringHeight("a\nb\nc"), 96);
    EXPECT_EQ(font->GetStringHeight("a\n"), 64);
    font->height = 20;
    EXPECT_EQ(font->GetStringHeight("a\nb"), 40);
    font->SetDefaultHeight();
    EXPECT_EQ(font->height, 32);
}

TEST_F(JFONTTest, DrawsGlyphsAtThePenWithTheirYOffset)
{
    int missing = -1;
    const auto frame = g.Frame(kBlack, [&] {
        font->Rende(10, 20, "A?C\nB");
        missing = font->RenderLetter('?', 100, 60);
    });
    ASSERT_FALSE(frame.empty());
    EXPECT_EQ(missing, 3) << "the width of the file's last glyph";
    ExpectGlyphAt(frame, 'A', 10, 22);
    EXPECT_EQ(g.At(frame, 15, 31), ColorOf('A'));
    EXPECT_EQ(g.At(frame, 16, 31), kBlack);
    ExpectGlyphAt(frame, 'C', 10 + 6 + 8 + 3 + 8, 20);
    ExpectGlyphAt(frame, 'B', 10, 20 + 32);
    EXPECT_EQ(g.At(frame, 105, 65), kBlack) << "a missing glyph is not drawn";
}

TEST_F(JFONTTest, DecodesUtf8IntoUnicodeGlyphs)
{
    const auto frame = g.Frame(kBlack, [&] {
        font->Rende(10, 10, "\xD0\x96\xD1\x8F");
        font->Render(10, 40, L"%ls", L"\x44F\x416");
        font->Render(10, 70, "%d%s", 5, "\xD1\x8F");  // no glyph for 5
    });
    ASSERT_FALSE(frame.empty());
    ExpectGlyphAt(frame, 0x416, 10, 10);
    ExpectGlyphAt(frame, 0x44F, 10 + 9 + 8, 10);
    ExpectGlyphAt(frame, 0x44F, 10, 40);
    ExpectGlyphAt(frame, 0x416, 10 + 8 + 8, 40);
    ExpectGlyphAt(frame, 0x44F, 10 + 3 + 8, 70);
}

TEST_F(JFONTTest, AlignmentMovesTheTextAndFallsBackToLeftTop)
{
    // "C" is 5 wide; measured with its spacing, 13.
    const struct {
        int align;
        int left, top;
    } cases[] = {
        {0, 64 - 6, 48 - 16}, {1, 64, 48},      {2, 64 - 13, 48 - 1}, {3, 64, 48},
        {4, 64 - 13, 48 - 32}, {5, 64, 48},     {7, 64, 48 - 16},     {8, 64 - 13, 48 - 16},
    };
    for (const auto& c : cases) {
        const auto frame = g.Frame(kBlack, [&] {
            font->align = c.align;
            font->Render(64, 48, "C");
        });
        ASSERT_FALSE(frame.empty());
        SCOPED_TRACE("alignment " + std::to_string(c.align));
        ExpectGlyphAt(frame, 'C', c.left, c.top);
        EXPECT_EQ(font->align, 1);
    }
}

TEST_F(JFONTTest, ScaleWidensTheGlyphsAndThePen)
{
    font->SetSize(2.0f);
    EXPECT_FLOAT_EQ(font->GetSize(), 2.0f);
    font->SetColor(static_cast<int>(0xFF00FF00u));
    EXPECT_EQ(font->GetColor(), static_cast<int>(0xFF00FF00u));
    font->SetColor(static_cast<int>(0xFFFFFFFFu));
    const auto frame = g.Frame(kBlack, [&] {
        font->align = 0;
        font->Rende(64, 48, "CD");  // 26 long: 13 left of x once scaled, a line up
    });
    ASSERT_FALSE(frame.empty());
    ExpectGlyphAt(frame, 'C', 64 - 26, 48 - 32);
    EXPECT_EQ(g.At(frame, 64 - 26 + 9, 48 - 32 + 19), ColorOf('C')) << "twice the size";
    ExpectGlyphAt(frame, 'D', 64 - 26 + 2 * (5 + 8), 48 - 32);
}

TEST_F(JFONTTest, FormattedTextIsCutToItsBuffer)
{
    const std::string longText(700, 'A');
    font->Render(0, 0, "%s", longText.c_str());
    EXPECT_EQ(std::strlen(font->buffer), 595u);
    std::string cyrillic;
    for (int i = 0; i < 350; ++i)
        cyrillic += "\xD0\x96";
    font->Render(0, 0, "%s", cyrillic.c_str());
    EXPECT_EQ(std::strlen(font->buffer), 595u) << "cut inside a letter";
    EXPECT_EQ(font->GetStringLenght(font->buffer), 297 * (9 + 8)) << "the torn letter is dropped";
    const std::wstring longWide(700, L'A');
    font->Render(0, 0, L"%ls", longWide.c_str());
    EXPECT_EQ(std::wcslen(font->wbuffer), 599u);
    EXPECT_EQ(font->wbuffer[598], L'A');
    font->Render(0, 0, L"%d", 42);
    EXPECT_EQ(std::wstring(font->wbuffer), L"42");
}

TEST_F(JFONTTest, TestShowsEveryGlyphInAGrid)
{
    const auto frame = g.Frame(kBlack, [&] { font->Test(0, 0); });
    ASSERT_FALSE(frame.empty());
    // In list order, each stretched over the page sprite's 32 x 32 quad.
    EXPECT_EQ(g.At(frame, 16, 15 + 16), ColorOf('.'));
    EXPECT_EQ(g.At(frame, 32 + 16, 15 + 16), ColorOf(0x44F));
    EXPECT_EQ(g.At(frame, 64 + 16, 15 + 16), ColorOf(0x416));
    EXPECT_EQ(g.At(frame, 16, 10), kBlack);
}

// Positions and sizes at the ends of the int range are clamped to what can be
// drawn, so that texel coordinates and line widths stay sums that fit.
TEST_F(JFONTTest, HostileNumbersAreClampedToWhatCanBeDrawn)
{
    const int big = QAL::MAX_DRAWN_SPAN;
    WriteTextFile("hostile.fnt",
                  "<font><info size=\"2147483647\"/><pages><page file=\"page.png\"/></pages><chars count=\"2\">"
                  "<char id=\"65\" x=\"2147483647\" y=\"-2147483648\" width=\"2147483647\" height=\"2147483647\""
                  " xoffset=\"-2147483648\" yoffset=\"2147483647\"/>"
                  "<char id=\"66\" x=\"-2147483648\" y=\"2147483647\" width=\"-2147483648\" height=\"-5\"/>"
                  "</chars></font>");
    CaptureStdout quiet;
    JFONT hostile("hostile.fnt", 0);
    EXPECT_EQ(hostile.size, big);
    EXPECT_EQ(hostile.GetLetterWidth('A'), big);
    EXPECT_EQ(hostile.GetLetterWidth('B'), 0);
    hostile.space = big;
    EXPECT_EQ(hostile.GetStringLenght("AAAA"), 8 * big);
    const auto frame = g.Frame(kBlack, [&] { hostile.Rende(10, 10, "AB"); });
    EXPECT_FALSE(frame.empty());
}

TEST_F(JFONTTest, AFolderWhereTheDescriptionIsExpectedIsNotRead)
{
    std::filesystem::create_directory("Font_big.fnt");
    PugiAllocations allocations;
    CaptureStdout out;
    JFONT folder("Font_big.fnt", 0);
    EXPECT_NE(out.Take().find("Cant open file Font_big.fnt"), std::string::npos);
    EXPECT_EQ(folder.size, 0);
    EXPECT_LT(allocations.Largest(), size_t{1} << 20);
}

TEST_F(JFONTTest, TextTooWideForItsRoomIsShrunkToFitAndTheScaleKept)
{
    // "CD" is 27 wide at scale 1.
    const struct {
        float scale;
        int width;
        float within;
    } cases[] = {{1.0f, 27, 1.0f}, {1.0f, 40, 1.0f}, {1.0f, 9, 1.0f / 3}, {2.0f, 27, 1.0f}, {2.0f, 60, 2.0f}, {1.0f, 0, 0.0f}};
    for (const auto& c : cases) {
        font->SetSize(c.scale);
        EXPECT_FLOAT_EQ(font->ScaleWithin("CD\nCDCDCD", c.width), c.within) << c.scale << " in " << c.width;
    }
    font->SetSize(2.0f);
    const auto frame = g.Frame(kBlack, [&] { font->RendeWithin(10, 10, 27, "CD"); });
    ASSERT_FALSE(frame.empty());
    ExpectGlyphAt(frame, 'D', 10 + 13, 10);
    EXPECT_EQ(g.At(frame, 10 + 13 + 5, 10), ColorOf('D')) << "at its own size";
    EXPECT_EQ(g.At(frame, 10 + 13 + 6, 10), kBlack);
    EXPECT_FLOAT_EQ(font->GetSize(), 2.0f);
}

TEST_F(JFONTTest, WrapsAtSpacesThenAfterSlashesThenBetweenCharacters)
{
    // Glyph and spacing widths: "AB" 29, "CD" 27, a space or slash 8, "Ж" 17.
    const struct {
        const char* text;
        int width;
        float scale;
        std::vector<std::string> rows;
    } cases[] = {
        {"AB CD", 64, 1.0f, {"AB CD"}},
        {"AB CD", 63, 1.0f, {"AB", "CD"}},
        {"AB  CD", 60, 2.0f, {"AB", "CD"}},
        {"A\n\nB", 100, 1.0f, {"A", "", "B"}},
        {"AB/CD/E", 40, 1.0f, {"AB/", "CD/", "E"}},
        {"E AB/CD/E", 60, 1.0f, {"E AB/", "CD/E"}},
        {"\xD0\x96\xD0\x96\xD0\x96\xD0\x96", 40, 1.0f, {"\xD0\x96\xD0\x96", "\xD0\x96\xD0\x96"}},  // "ЖЖЖЖ"
        {"AB", 0, 1.0f, {"A", "B"}},
        {"", 10, 1.0f, {""}},
    };
    for (const auto& c : cases) {
        font->SetSize(c.scale);
        EXPECT_EQ(font->Wrap(c.text, c.width), c.rows) << c.text << " in " << c.width;
    }
    EXPECT_EQ(font->Wrap(nullptr, 10), std::vector<std::string>{""});
}
