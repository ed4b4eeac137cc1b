#pragma once
// Glyphs rendered with FreeType: white fill with a thin dark outline, as
// ARGB texels, so that the game can tint them with any font colour.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace BAKE {

struct FontStyle {
    std::string path;      // TrueType or OpenType file
    int lineHeight = 0;    // pixels from one line's top to the next
    float outline = 1.0f;  // outline radius, pixels
    float widen = 1.0f;    // horizontal stretch
    float slant = 0.0f;    // shear, x per y upwards
};

// One character. The image holds the ink with its outline; left and top
// place its top-left corner against the pen on the baseline (top upwards).
struct GlyphImage {
    int advance = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<uint32_t> texels;  // 0xAARRGGBB, top row first
};

class FontRaster {
public:
    // Throws std::runtime_error when the font file can't be used.
    explicit FontRaster(const FontStyle& style);
    ~FontRaster();
    FontRaster(const FontRaster&) = delete;
    FontRaster& operator=(const FontRaster&) = delete;

    bool Has(int code) const;
    GlyphImage Render(int code) const;
    // Baseline, pixels below the line's top.
    int Baseline() const { return baseline; }

private:
    struct Library;
    std::unique_ptr<Library> ft;
    int baseline = 0;
    int widening = 0;  // pixels added to every advance
};

} // namespace BAKE
