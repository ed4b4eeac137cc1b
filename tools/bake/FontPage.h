#pragma once
// One bitmap font as the game reads it: a BMFont XML description and a
// single page image.
#include <string>
#include <vector>

#include "tools/bake/FontRaster.h"

namespace BAKE {

struct FontSpec {
    std::string name;        // description is name.fnt, page name_0.png
    FontStyle style;
    int spacing = 0;         // the letter spacing the game draws this font with
    int pageWidth = 512;
    float tabEms = 0.0f;     // tab width in line heights
    std::vector<int> codes;  // in file order
};

struct BakedFont {
    std::string description;  // the .fnt text
    std::string pageName;
    std::string page;         // PNG bytes
};

// Throws std::runtime_error when the font can't be read or its glyphs
// don't fit a page of at most 2048 rows.
BakedFont BakeFont(const FontSpec& recipe);

} // namespace BAKE
