#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <pugixml.hpp>

#include "CaptureStdout.h"
#include "GAME/context/CONTEXT.h"
#include "GameGfx.h"
#include "PngFile.h"
#include "TempDir.h"
#include "ST/files/PACK_SCOPE.h"
#include "ST/files/PackPasswords.h"
#include "ST/files/iFile.h"
#include "ST/gfx/JFONT.h"
#include "tools/bake/BakeWriter.h"
#include "tools/bake/FontBaker.h"

namespace {

struct FontCase {
    const char* file;
    int size;     // line height the layouts count on
    int spacing;  // what the game draws it with
};

const FontCase kFonts[] = {
    {"Font_big.fnt", 36, -8},
    {"PuzzleComix.fnt", 24, -6},
    {"numbers.fnt", 32, -8},
    {"Tahtah.fnt", 16, 4},
};

const BAKE::BakeOutput& Baked()
{
    static const BAKE::BakeOutput out = [] {
        BAKE::BakeOutput o;
        BAKE::BakeFonts(o, "assets");
        return o;
    }();
    return out;
}

std::unique_ptr<pugi::xml_document> Description(const FontCase& f)
{
    auto doc = std::make_unique<pugi::xml_document>();
    const auto it = Baked().files.find(f.file);
    if (it != Baked().files.end())
        doc->load_string(it->second.c_str());
    return doc;
}

std::string PageName(const pugi::xml_document& doc)
{
    return doc.document_element().child("pages").first_child().attribute("file").as_string();
}

struct Page {
    int w = 0;
    int h = 0;
    std::vector<uint32_t> texels;  // 0xAARRGGBB
    uint32_t At(int x, int y) const { return texels[static_cast<size_t>(y * w + x)]; }
};

Page DecodePage(const std::string& png)
{
    Page page;
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
    SDL_Surface* s = loaded != nullptr ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (s != nullptr) {
        page.w = s->w;
        page.h = s->h;
        for (int y = 0; y < s->h; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
            page.texels.insert(page.texels.end(), row, row + s->w);
        }
    }
    SDL_FreeSurface(s);
    SDL_FreeSurface(loaded);
    return page;
}

Page PageOf(const FontCase& f)
{
    const auto& fonts = Baked().packs.at("fonts");
    const auto it = fonts.find(PageName(*Description(f)));
    return it != fonts.end() ? DecodePage(it->second) : Page{};
}

std::set<int> GlyphIds(const pugi::xml_document& doc)
{
    std::set<int> ids;
    for (pugi::xml_node c : doc.document_element().child("chars").children("char"))
        ids.insert(c.attribute("id").as_int());
    return ids;
}

// The game's own default strings files of every language, key -> text.
std::vector<std::pair<std::string, std::wstring>> DefaultTexts()
{
    std::vector<std::pair<std::string, std::wstring>> texts;
    for (const QAL::LANGUAGE language : {QAL::LANGUAGE::RUSSIAN, QAL::LANGUAGE::ENGLISH}) {
        pugi::xml_document doc;
        GAME::DefaultStrings(doc, language);
        for (pugi::xml_node n : doc.document_element().children())
            texts.emplace_back(std::string(QAL::LanguageCode(language)) + " " + n.name(),
                               pugi::as_wide(n.attribute("var").value()));
    }
    // What the settings window names the languages by.
    for (const QAL::LANGUAGE language : {QAL::LANGUAGE::RUSSIAN, QAL::LANGUAGE::ENGLISH})
        texts.emplace_back("language name", pugi::as_wide(QAL::LanguageName(language)));
    return texts;
}

std::string Missing(const std::set<int>& ids, const std::wstring& text)
{
    std::string missing;
    for (wchar_t c : text)
        if (c != L'\n' && ids.count(static_cast<int>(c)) == 0)
            missing += " U+" + std::to_string(static_cast<int>(c));
    return missing;
}

} // namespace

TEST(FontBaker, DescriptionsNameTheirPageInTheFontsPack)
{
    for (const FontCase& f : kFonts) {
        SCOPED_TRACE(f.file);
        const auto doc = Description(f);
        const pugi::xml_node root = doc->document_element();
        ASSERT_TRUE(root) << "no description";
        EXPECT_EQ(root.first_child().attribute("size").as_int(), f.size) << "the reader takes the size from the first child";
        EXPECT_EQ(Baked().packs.at("fonts").count(PageName(*doc)), 1u);
        const auto glyphs = root.child("chars").children("char");
        EXPECT_EQ(root.child("chars").attribute("count").as_int(), std::distance(glyphs.begin(), glyphs.end()));
        // A character the font lacks is drawn with the last glyph's advance.
        EXPECT_EQ(root.child("chars").last_child().attribute("id").as_int(), ' ');
    }
    // The puzzle loads Tahtah.fnt with the effects pack current.
    EXPECT_EQ(Baked().packs.at("effects").count("Tahtah_0.png"), 1u);
}

TEST(FontBaker, GlyphsLieInsideThePageAndMoveThePenForward)
{
    for (const FontCase& f : kFonts) {
        SCOPED_TRACE(f.file);
        const Page page = PageOf(f);
        ASSERT_GT(page.w, 0);
        // Kept in a name: a temporary in the loop's range would die before the loop.
        const auto description = Description(f);
        for (pugi::xml_node c : description->document_element().child("chars").children("char")) {
            const int x = c.attribute("x").as_int(), y = c.attribute("y").as_int();
            const int w = c.attribute("width").as_int(), h = c.attribute("height").as_int();
            const std::string id = "glyph " + std::to_string(c.attribute("id").as_int());
            EXPECT_TRUE(x >= 0 && y >= 0 && x + w <= page.w && y + h <= page.h) << id;
            EXPECT_GT(w + f.spacing, 0) << id << " would move the pen backwards";
        }
    }
}

// Ink outside every glyph's rectangle would never be drawn; overlapping
// rectangles would show pieces of a neighbour.
TEST(FontBaker, AllInkLiesInExactlyOneGlyph)
{
    for (const FontCase& f : kFonts) {
        SCOPED_TRACE(f.file);
        const Page page = PageOf(f);
        std::vector<int> owners(page.texels.size(), 0);
        // Kept in a name: a temporary in the loop's range would die before the loop.
        const auto description = Description(f);
        for (pugi::xml_node c : description->document_element().child("chars").children("char")) {
            const int x0 = c.attribute("x").as_int(), y0 = c.attribute("y").as_int();
            for (int y = y0; y < y0 + c.attribute("height").as_int() && y < page.h; ++y)
                for (int x = x0; x < x0 + c.attribute("width").as_int() && x < page.w; ++x)
                    ++owners[static_cast<size_t>(y * page.w + x)];
        }
        int stray = 0, shared = 0;
        for (size_t i = 0; i < owners.size(); ++i) {
            stray += owners[i] == 0 && page.texels[i] >> 24 != 0;
            shared += owners[i] > 1;
        }
        EXPECT_EQ(stray, 0);
        EXPECT_EQ(shared, 0);
    }
}

// Glyphs hang from the line's top; only the accents of capitals such as
// Й may rise a little above it.
TEST(FontBaker, GlyphsStayWithinTheirLine)
{
    for (const FontCase& f : kFonts) {
        SCOPED_TRACE(f.file);
        // Kept in a name: a temporary in the loop's range would die before the loop.
        const auto description = Description(f);
        for (pugi::xml_node c : description->document_element().child("chars").children("char")) {
            const int top = c.attribute("yoffset").as_int();
            const int bottom = top + c.attribute("height").as_int();
            EXPECT_GE(top, -f.size / 5) << "glyph " << c.attribute("id").as_int();
            EXPECT_LE(bottom, f.size) << "glyph " << c.attribute("id").as_int();
        }
    }
}

TEST(FontBaker, EveryDefaultTextHasItsGlyphs)
{
    const auto texts = DefaultTexts();
    ASSERT_GT(texts.size(), 180u);
    // Letters of names and typography beyond the default texts: a
    // translator's or player's quotes, dashes and apostrophes too.
    std::wstring extra = L"ЁёЪъ№«»—–…’“”'\"|+/x_";
    for (wchar_t c = L'А'; c <= L'я'; ++c)
        extra += c;
    for (const char* file : {"Font_big.fnt", "PuzzleComix.fnt", "Tahtah.fnt"}) {
        const std::set<int> ids = GlyphIds(*Description({file, 0, 0}));
        for (const auto& [key, text] : texts)
            EXPECT_EQ(Missing(ids, text), "") << file << " lacks characters of " << key;
        EXPECT_EQ(Missing(ids, extra), "") << file;
    }
    const std::set<int> numbers = GlyphIds(*Description({"numbers.fnt", 0, 0}));
    EXPECT_EQ(Missing(numbers, L"+-0123456789 "), "");
    for (const auto& [key, text] : texts) {
        if (key.find(" score") != std::string::npos) {
            EXPECT_EQ(Missing(numbers, text), "") << "numbers.fnt lacks characters of " << key;
        }
    }
}

TEST(FontBaker, GlyphsAreWhiteWithADarkOutlineAndNoColourOfTheirOwn)
{
    for (const FontCase& f : kFonts) {
        SCOPED_TRACE(f.file);
        const Page page = PageOf(f);
        int fill = 0, outline = 0, coloured = 0;
        for (uint32_t t : page.texels) {
            const uint32_t a = t >> 24, r = t >> 16 & 0xFF, g = t >> 8 & 0xFF, b = t & 0xFF;
            coloured += a > 0 && (r != g || g != b);
            fill += a == 0xFF && r == 0xFF;
            outline += a == 0xFF && r < 0x40;
        }
        EXPECT_EQ(coloured, 0);
        EXPECT_GT(fill, 300);
        EXPECT_GT(outline, 300);
    }
}

TEST(FontBaker, TwoBakesAreByteIdentical)
{
    BAKE::BakeOutput again;
    BAKE::BakeFonts(again, "assets");
    EXPECT_TRUE(again.files == Baked().files);
    EXPECT_TRUE(again.packs == Baked().packs);
    EXPECT_TRUE(again.credits == Baked().credits);
    EXPECT_EQ(BAKE::BakeWriter::PackBytes("fonts", again.packs.at("fonts")),
              BAKE::BakeWriter::PackBytes("fonts", Baked().packs.at("fonts")));
}

TEST(FontBaker, CreditsNameEveryFontPackage)
{
    for (const char* package : {"fonts-comfortaa", "fonts-paratype", "fonts-play"}) {
        int lines = 0;
        for (const std::string& line : Baked().credits)
            lines += line.find(package) != std::string::npos && line.find("Licen") != std::string::npos;
        EXPECT_EQ(lines, 1) << package;
    }
}

namespace {

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// The baked descriptions in the working folder, the pages as plain files.
void LayOutGameFolder()
{
    for (const auto& [path, bytes] : Baked().files)
        WriteBytes(path, bytes);
    for (const auto& [name, bytes] : Baked().packs.at("fonts"))
        WriteBytes(name, bytes);
}

class FontBakerInGame : public ::testing::Test {
protected:
    GameGfx g{1024, 768};
    TempDir dir;

    void SetUp() override { ASSERT_TRUE(g.ok); }

    std::unique_ptr<QAL::JFONT> Load(const FontCase& f)
    {
        CaptureStdout quiet;
        auto font = std::make_unique<QAL::JFONT>(f.file, 0);
        font->space = f.spacing;
        return font;
    }
};

} // namespace

TEST_F(FontBakerInGame, JfontTakesTheBakedFontsFromTheFontsPack)
{
    WriteBytes("fonts", BAKE::BakeWriter::PackBytes("fonts", Baked().packs.at("fonts")));
    for (const auto& [path, bytes] : Baked().files)
        WriteBytes(path, bytes);
    char pack[] = "fonts";
    for (const FontCase& f : kFonts) {
        SCOPED_TRACE(f.file);
        const auto font = [&] {
            const QAL::PACK_SCOPE fonts(pack, C_PAS_FONTS);
            return Load(f);
        }();
        const Page page = PageOf(f);
        EXPECT_EQ(font->sprite->size.x, page.w) << "the page came from the pack, not the stand-in texture";
        EXPECT_EQ(font->sprite->size.y, page.h);
        EXPECT_EQ(font->size, f.size);
        const int width = font->GetStringLenght("Пожалуйста, введите ваше имя");
        // Roughly half a line height per letter: neither empty nor runaway.
        EXPECT_GT(width, 28 * f.size / 4);
        EXPECT_LT(width, 28 * f.size);
        EXPECT_GT(font->GetLetterWidth(L'ё'), 0);
    }
}

// Renders every font with default texts into a picture for a person to judge,
// and checks that each font's band shows its tint.
TEST_F(FontBakerInGame, PreviewShowsEveryFontInItsColour)
{
    LayOutGameFolder();
    const auto big = Load(kFonts[0]);
    const auto comix = Load(kFonts[1]);
    const auto numbers = Load(kFonts[2]);
    const auto tahtah = Load(kFonts[3]);
    constexpr int kNavy = 0xFF2E4577;
    constexpr uint32_t kCream = 0xFFF7F0DC;
    big->SetColor(kNavy);
    comix->SetColor(kNavy);
    tahtah->SetColor(static_cast<int>(0xFFFF0000u));
    const std::vector<uint32_t> frame = g.Frame(kCream, [&] {
        big->Rende(20, 10, "Добро пожаловать, Игрок !");
        big->Rende(20, 50, "Подтвердите смену разрешения");
        big->Render(20, 90, "счёт: %i   %i/%i   %02i:%02i   1024x768", 12345, 2, 5, 7, 5);
        big->Rende(20, 130, "ЁЖЗИЙЪЫЬЭЮЯ ёжзийъыьэюя № «» — …");
        comix->Rende(20, 190, "В верхнем левом углу экрана \nнаходится карман, в который\nможно складывать элементы, для\n"
                              "освобождения места на игровой\nобласти при сборе пазла.");
        comix->Render(560, 190, "Очки:\t\t\t%i\nЧастей:\t%i", 1200, 48);
        comix->Render(560, 240, "Время:\t\t%0*i:%0*i", 2, 3, 2, 7);
        comix->Rende(560, 290, "Мастер VurIro, Ёё № «ура» — …");
        numbers->Rende(20, 330, "+5 +25 +125");
        numbers->SetSize(2.0f);
        numbers->Rende(20, 370, "+125");
        numbers->SetSize(3.0f);
        numbers->Rende(300, 330, "+1234567890");
        numbers->SetSize(1.0f);
        tahtah->Rende(20, 470, "Мудрец - можно получить за безошибочное соединение 5, 10, 15 частей подряд");
        big->SetColor(static_cast<int>(0xFFFFFFFFu));
        big->Rende(20, 500, "100%  (белым, как на экране загрузки)");
    });
    ASSERT_EQ(frame.size(), 1024u * 768u);
    WritePng((std::filesystem::temp_directory_path() / "kusochki-fonts.png").string(), 1024, 768, frame);

    auto bandShows = [&](int top, int bottom, auto wanted) {
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < 1024; ++x)
                if (wanted(g.At(frame, x, y)))
                    return true;
        return false;
    };
    auto near = [](uint32_t want) {
        return [want](uint32_t c) {
            for (int shift : {16, 8, 0})
                if (std::abs(static_cast<int>(c >> shift & 0xFF) - static_cast<int>(want >> shift & 0xFF)) > 6)
                    return false;
            return true;
        };
    };
    EXPECT_TRUE(bandShows(10, 170, near(static_cast<uint32_t>(kNavy)))) << "big";
    EXPECT_TRUE(bandShows(190, 320, near(static_cast<uint32_t>(kNavy)))) << "comix";
    EXPECT_TRUE(bandShows(330, 460, near(0xFFFFFFFF))) << "numbers";
    EXPECT_TRUE(bandShows(470, 490, near(0xFFFF0000))) << "Tahtah";
}
