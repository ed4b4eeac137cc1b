#include "tools/bake/FontRaster.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

namespace BAKE {

namespace {

constexpr uint32_t kFill = 0xFF;     // white: the game's tint shows as it is
constexpr uint32_t kOutline = 0x26;  // dark grey: no hue to fight the tint

FT_Fixed Fixed(float f) { return static_cast<FT_Fixed>(std::lround(f * 65536.0f)); }

// Coverage of one rendered glyph, placed like FreeType places it.
struct Coverage {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<uint8_t> alpha;

    int At(int x, int y) const  // in image coordinates of the glyph's box
    {
        const int cx = x - left;
        const int cy = top - y;
        if (cx < 0 || cy < 0 || cx >= width || cy >= height)
            return 0;
        return alpha[static_cast<size_t>(cy * width + cx)];
    }
};

// Consumes the glyph.
Coverage Rasterize(FT_Glyph glyph)
{
    Coverage c;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
        const auto* bg = reinterpret_cast<FT_BitmapGlyph>(glyph);
        const FT_Bitmap& b = bg->bitmap;
        c.left = bg->left;
        c.top = bg->top;
        c.width = static_cast<int>(b.width);
        c.height = static_cast<int>(b.rows);
        c.alpha.resize(static_cast<size_t>(c.width) * static_cast<size_t>(c.height));
        for (int y = 0; y < c.height; ++y)
            std::copy_n(b.buffer + y * b.pitch, c.width, c.alpha.begin() + y * c.width);
    }
    FT_Done_Glyph(glyph);
    return c;
}

// Fill over outline, both as coverage 0..255.
uint32_t Composite(int fill, int border)
{
    const float f = static_cast<float>(fill) / 255.0f;
    const float b = static_cast<float>(std::max(border, fill)) / 255.0f;
    const float a = f + b * (1.0f - f);
    if (a <= 0.0f)
        return 0;
    const float grey = (static_cast<float>(kFill) * f + static_cast<float>(kOutline) * b * (1.0f - f)) / a;
    const auto g = static_cast<uint32_t>(std::lround(std::min(grey, 255.0f)));
    const auto alpha = static_cast<uint32_t>(std::lround(a * 255.0f));
    return alpha << 24 | g << 16 | g << 8 | g;
}

} // namespace

struct FontRaster::Library {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;

    ~Library()
    {
        if (stroker != nullptr)
            FT_Stroker_Done(stroker);
        if (face != nullptr)
            FT_Done_Face(face);
        if (library != nullptr)
            FT_Done_FreeType(library);
    }
};

FontRaster::FontRaster(const FontStyle& style) : ft(std::make_unique<Library>())
{
    if (FT_Init_FreeType(&ft->library) != 0 || FT_New_Face(ft->library, style.path.c_str(), 0, &ft->face) != 0 ||
        FT_Stroker_New(ft->library, &ft->stroker) != 0)
        throw std::runtime_error("cannot open the font " + style.path);
    FT_Face face = ft->face;
    // The whole face, outline included, fits the line height.
    const float perUnit = (static_cast<float>(style.lineHeight) - 2.0f * style.outline) /
                          static_cast<float>(face->ascender - face->descender);
    const auto pixels = static_cast<FT_UInt>(perUnit * static_cast<float>(face->units_per_EM));
    FT_Set_Pixel_Sizes(face, 0, pixels);
    const float scale = static_cast<float>(pixels) / static_cast<float>(face->units_per_EM);
    baseline = static_cast<int>(std::lround(style.outline + static_cast<float>(face->ascender) * scale));
    widening = static_cast<int>(std::lround(style.outline));

    FT_Matrix m{Fixed(style.widen), Fixed(style.slant), 0, Fixed(1.0f)};
    FT_Set_Transform(face, &m, nullptr);
    FT_Stroker_Set(ft->stroker, static_cast<FT_Fixed>(std::lround(style.outline * 64.0f)), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
}

FontRaster::~FontRaster() = default;

bool FontRaster::Has(int code) const
{
    return FT_Get_Char_Index(ft->face, static_cast<FT_ULong>(code)) != 0;
}

GlyphImage FontRaster::Render(int code) const
{
    GlyphImage g;
    FT_Face face = ft->face;
    if (FT_Load_Char(face, static_cast<FT_ULong>(code), FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0)
        return g;
    // The outline thickens the ink; a pixel or two more keeps letters apart.
    g.advance = static_cast<int>((face->glyph->advance.x + 32) >> 6) + widening;
    if (face->glyph->outline.n_contours <= 0)
        return g;
    FT_Glyph shape = nullptr;
    FT_Glyph border = nullptr;
    if (FT_Get_Glyph(face->glyph, &shape) != 0)
        return g;
    if (FT_Glyph_Copy(shape, &border) != 0) {
        FT_Done_Glyph(shape);
        return g;
    }
    FT_Glyph_StrokeBorder(&border, ft->stroker, false, true);
    const Coverage fill = Rasterize(shape);
    const Coverage edge = Rasterize(border);

    g.left = std::min(fill.left, edge.left);
    g.top = std::max(fill.top, edge.top);
    g.width = std::max(fill.left + fill.width, edge.left + edge.width) - g.left;
    g.height = g.top - std::min(fill.top - fill.height, edge.top - edge.height);
    g.texels.resize(static_cast<size_t>(g.width) * static_cast<size_t>(g.height));
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            g.texels[static_cast<size_t>(y * g.width + x)] =
                Composite(fill.At(g.left + x, g.top - y), edge.At(g.left + x, g.top - y));
    return g;
}

} // namespace BAKE
