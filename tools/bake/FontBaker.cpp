#include "tools/bake/FontBaker.h"

#include <vector>

#include "tools/bake/FontPage.h"

namespace BAKE {

namespace {

const char kComfortaa[] = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
const char kPtSans[] = "/usr/share/fonts/truetype/paratype/PTS75F.ttf";
const char kPlay[] = "/usr/share/fonts/truetype/play/Play-Bold.ttf";

// Every character a default text, a format or a player's name can bring.
// Cyrillic goes near the end of the file and space last: the game searches
// the glyphs from the file's end, and draws a character it lacks with the
// advance of the last glyph, which should then be a space.
std::vector<int> CharacterSet()
{
    std::vector<int> codes{'\t'};
    for (int c = '!'; c <= '~'; ++c)
        codes.push_back(c);
    for (int c : {0x00AB, 0x00BB, 0x2013, 0x2014, 0x2019, 0x201C, 0x201D, 0x201E, 0x2026, 0x2116})
        codes.push_back(c);
    // Small accented Latin letters, for names in the credits and players'
    // names; the capitals' accents would reach into the line above.
    for (int c = 0x00DF; c <= 0x00FF; ++c)
        if (c != 0x00F7)
            codes.push_back(c);
    codes.push_back(0x0401);  // Ё
    for (int c = 0x0410; c <= 0x044F; ++c)
        codes.push_back(c);
    codes.push_back(0x0451);  // ё
    codes.push_back(' ');
    return codes;
}

// Sizes are the line heights the layouts were measured with; spacings are
// the defaults of resource.xml (Tahtah.fnt has no entry and keeps size / 4).
std::vector<FontSpec> Fonts()
{
    const std::vector<int> all = CharacterSet();
    return {
        {"Font_big", {kPtSans, 36, 1.0f}, -8, 1024, 0.65f, all},
        {"PuzzleComix", {kComfortaa, 24, 1.0f}, -6, 512, 0.65f, all},
        // Stretched and leaning for the flying points.
        {"numbers", {kPlay, 32, 2.0f, 1.12f, 0.2f}, -8, 512, 0.65f, all},
        {"Tahtah", {kComfortaa, 16, 1.0f}, 4, 512, 0.65f, all},
    };
}

void Credit(BakeOutput& out)
{
    out.Credit("Fonts PuzzleComix and Tahtah: Comfortaa Bold, Debian package fonts-comfortaa, "
               "by Johan Aakerlund, SIL Open Font License 1.1");
    out.Credit("Font Font_big: PT Sans Bold, Debian package fonts-paratype, "
               "by ParaType Ltd., ParaType Free Font License");
    out.Credit("Font numbers: Play Bold, Debian package fonts-play, "
               "by Jonas Hecksher, Playtypes, e-types AS, SIL Open Font License 1.1");
}

} // namespace

void BakeFonts(BakeOutput& out, const std::string&)
{
    for (const FontSpec& recipe : Fonts()) {
        const BakedFont font = BakeFont(recipe);
        // The game reads descriptions from the working folder and pages
        // from the pack that is current when the font is made.
        out.AddFile(recipe.name + ".fnt", font.description);
        out.AddToPack("fonts", font.pageName, font.page);
        // The puzzle makes Tahtah.fnt with the effects pack current.
        if (recipe.name == "Tahtah")
            out.AddToPack("effects", font.pageName, font.page);
    }
    Credit(out);
}

} // namespace BAKE
