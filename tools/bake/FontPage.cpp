#include "tools/bake/FontPage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>
#include <pugixml.hpp>

namespace BAKE {

namespace {

constexpr int kGap = 2;  // between cells, so filtering at larger scales never picks up a neighbour
constexpr int kMaxPage = 2048;

// One glyph's cell: its whole advance wide, its ink high.
struct Cell {
    int code = 0;
    int width = 0;
    int height = 0;
    int yoffset = 0;
    int x = 0, y = 0;  // on the page
    std::vector<uint32_t> texels;
};

// The game moves the pen by the cell's width plus the spacing and ignores
// xoffset, so the bearing lives inside the cell and a negative spacing is
// paid for with transparent margins. Ink is never cut: a glyph wider than
// its share gets a wider cell instead.
Cell MakeCell(int code, const GlyphImage& g, int spacing, int baseline)
{
    Cell c;
    c.code = code;
    int width = g.advance - spacing;
    int origin = (width - g.advance) / 2;
    origin = std::max(origin, -g.left);
    width = std::max({width, origin + g.left + g.width, 1});
    c.width = width;
    c.height = std::max(g.height, 1);
    c.yoffset = g.height > 0 ? baseline - g.top : 0;
    c.texels.assign(static_cast<size_t>(c.width) * static_cast<size_t>(c.height), 0);
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            c.texels[static_cast<size_t>(y * c.width + origin + g.left + x)] = g.texels[static_cast<size_t>(y * g.width + x)];
    return c;
}

// Tab has no ink; the game draws nothing for it but moves the pen.
Cell BlankCell(int code, int advance, int spacing)
{
    GlyphImage blank;
    blank.advance = advance;
    return MakeCell(code, blank, spacing, 0);
}

// Rows of cells, tallest first; returns the height used.
int Pack(std::vector<Cell*>& cells, int pageWidth)
{
    std::stable_sort(cells.begin(), cells.end(), [](const Cell* a, const Cell* b) { return a->height > b->height; });
    int x = kGap, y = kGap, row = 0;
    for (Cell* c : cells) {
        if (x + c->width + kGap > pageWidth) {
            x = kGap;
            y += row + kGap;
            row = 0;
        }
        if (c->width + 2 * kGap > pageWidth)
            throw std::runtime_error("a glyph is wider than its font page");
        c->x = x;
        c->y = y;
        x += c->width + kGap;
        row = std::max(row, c->height);
    }
    return y + row + kGap;
}

int PowerOfTwo(int n)
{
    int p = 1;
    while (p < n)
        p *= 2;
    return p;
}

std::vector<uint32_t> Compose(const std::vector<Cell>& cells, int w, int h)
{
    std::vector<uint32_t> page(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    for (const Cell& c : cells)
        for (int y = 0; y < c.height; ++y)
            std::copy_n(c.texels.begin() + y * c.width, c.width, page.begin() + (c.y + y) * w + c.x);
    return page;
}

// SDL_image writes through an RWops; this one grows a string.
Sint64 StringSize(SDL_RWops* rw) { return static_cast<Sint64>(static_cast<std::string*>(rw->hidden.unknown.data1)->size()); }
Sint64 StringSeek(SDL_RWops* rw, Sint64, int) { return StringSize(rw); }
size_t StringRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
size_t StringWrite(SDL_RWops* rw, const void* data, size_t size, size_t count)
{
    static_cast<std::string*>(rw->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}
int StringClose(SDL_RWops* rw)
{
    SDL_FreeRW(rw);
    return 0;
}

std::string Png(std::vector<uint32_t> texels, int w, int h)
{
    std::string bytes;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(texels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_RWops* rw = SDL_AllocRW();
    if (s != nullptr && rw != nullptr) {
        rw->size = StringSize;
        rw->seek = StringSeek;
        rw->read = StringRead;
        rw->write = StringWrite;
        rw->close = StringClose;
        rw->hidden.unknown.data1 = &bytes;
        if (IMG_SavePNG_RW(s, rw, 1) != 0)
            bytes.clear();
    } else if (rw != nullptr) {
        SDL_FreeRW(rw);
    }
    SDL_FreeSurface(s);
    if (bytes.empty())
        throw std::runtime_error(std::string("cannot write a font page: ") + SDL_GetError());
    return bytes;
}

void Attr(pugi::xml_node n, const char* name, int value) { n.append_attribute(name) = value; }

// Only what the game's reader takes, in the order it expects: the size on
// the root's first child, one page, the glyph count, then the glyphs.
std::string Description(const FontSpec& recipe, const std::string& pageName, const std::vector<Cell>& cells)
{
    pugi::xml_document doc;
    pugi::xml_node font = doc.append_child("font");
    Attr(font.append_child("info"), "size", recipe.style.lineHeight);
    font.append_child("pages").append_child("page").append_attribute("file") = pageName.c_str();
    pugi::xml_node chars = font.append_child("chars");
    Attr(chars, "count", static_cast<int>(cells.size()));
    for (const Cell& c : cells) {
        pugi::xml_node n = chars.append_child("char");
        Attr(n, "id", c.code);
        Attr(n, "x", c.x);
        Attr(n, "y", c.y);
        Attr(n, "width", c.width);
        Attr(n, "height", c.height);
        Attr(n, "xoffset", 0);
        Attr(n, "yoffset", c.yoffset);
    }
    std::ostringstream text;
    doc.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
    return text.str();
}

std::vector<Cell> Cells(const FontSpec& recipe)
{
    const FontRaster raster(recipe.style);
    std::vector<Cell> cells;
    for (int code : recipe.codes) {
        if (code == '\t')
            cells.push_back(BlankCell(code, static_cast<int>(std::lround(recipe.tabEms * static_cast<float>(recipe.style.lineHeight))), recipe.spacing));
        else if (raster.Has(code))
            cells.push_back(MakeCell(code, raster.Render(code), recipe.spacing, raster.Baseline()));
        else
            throw std::runtime_error(recipe.style.path + " has no glyph for U+" + std::to_string(code));
    }
    return cells;
}

} // namespace

BakedFont BakeFont(const FontSpec& recipe)
{
    std::vector<Cell> cells = Cells(recipe);
    std::vector<Cell*> order;
    for (Cell& c : cells)
        order.push_back(&c);
    const int height = PowerOfTwo(Pack(order, recipe.pageWidth));
    if (height > kMaxPage)
        throw std::runtime_error(recipe.name + ": the glyphs don't fit one page");
    BakedFont baked;
    baked.pageName = recipe.name + "_0.png";
    baked.description = Description(recipe, baked.pageName, cells);
    baked.page = Png(Compose(cells, recipe.pageWidth, height), recipe.pageWidth, height);
    return baked;
}

} // namespace BAKE
