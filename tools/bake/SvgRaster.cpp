#include "tools/bake/SvgRaster.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace BAKE {
namespace {

using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Image FromCairo(cairo_surface_t* s)
{
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s);
    const int h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    Image img(w, h);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < w; ++x) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            uint8_t* d = img.At(x, y);
            for (int c = 0; c < 3; ++c) {
                const uint32_t v = (p >> (16 - 8 * c)) & 0xFF;
                d[c] = a ? uint8_t(std::min<uint32_t>(255, (v * 255 + a / 2) / a)) : 0;
            }
            d[3] = uint8_t(a);
        }
    }
    return img;
}

SurfacePtr ToCairo(const Image& img)
{
    SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, img.w, img.h), cairo_surface_destroy);
    cairo_surface_flush(s.get());
    const int stride = cairo_image_surface_get_stride(s.get());
    unsigned char* data = cairo_image_surface_get_data(s.get());
    for (int y = 0; y < img.h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < img.w; ++x) {
            const uint8_t* p = img.At(x, y);
            const uint32_t a = p[3];
            uint32_t v = a << 24;
            for (int c = 0; c < 3; ++c)
                v |= ((p[c] * a + 127) / 255) << (16 - 8 * c);
            row[x] = v;
        }
    }
    cairo_surface_mark_dirty(s.get());
    return s;
}

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

Image RasteriseSvg(const std::string& svg, int w, int h)
{
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(
        reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!handle) {
        const std::string why = error ? error->message : "unknown";
        if (error)
            g_error_free(error);
        throw std::runtime_error("SVG: " + why);
    }
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h), cairo_surface_destroy);
    cairo_t* cr = cairo_create(surface.get());
    const RsvgRectangle viewport{0, 0, double(w), double(h)};
    const bool ok = rsvg_handle_render_document(handle, cr, &viewport, &error);
    cairo_destroy(cr);
    g_object_unref(handle);
    if (!ok) {
        const std::string why = error ? error->message : "unknown";
        if (error)
            g_error_free(error);
        throw std::runtime_error("SVG render: " + why);
    }
    return FromCairo(surface.get());
}

std::string EncodePng(const Image& img)
{
    SurfacePtr s = ToCairo(img);
    std::string bytes;
    cairo_surface_write_to_png_stream(s.get(), AppendBytes, &bytes);
    return bytes;
}

std::string EncodeJpeg(const Image& img)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, img.w, img.h, 24, SDL_PIXELFORMAT_RGB24);
    if (!s)
        throw std::runtime_error("JPEG: no surface");
    for (int y = 0; y < img.h; ++y) {
        auto* row = static_cast<uint8_t*>(s->pixels) + size_t(y) * s->pitch;
        for (int x = 0; x < img.w; ++x)
            std::copy_n(img.At(x, y), 3, row + x * 3);
    }
    // A JPEG never outgrows its raw pixels plus headers.
    std::string buffer(size_t(img.w) * img.h * 3 + 65536, '\0');
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), int(buffer.size()));
    const int rc = IMG_SaveJPG_RW(s, rw, 0, 92);
    const Sint64 size = SDL_RWtell(rw);
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    if (rc != 0 || size <= 0)
        throw std::runtime_error(std::string("JPEG: ") + SDL_GetError());
    buffer.resize(size_t(size));
    return buffer;
}

void Blit(Image& dst, const Image& src, int x0, int y0)
{
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x) {
            const int dx = x0 + x, dy = y0 + y;
            if (dx >= 0 && dy >= 0 && dx < dst.w && dy < dst.h)
                std::copy_n(src.At(x, y), 4, dst.At(dx, dy));
        }
}

void DrawOver(Image& dst, const Image& src, int x0, int y0)
{
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x) {
            const int dx = x0 + x, dy = y0 + y;
            if (dx < 0 || dy < 0 || dx >= dst.w || dy >= dst.h)
                continue;
            const uint8_t* s = src.At(x, y);
            uint8_t* d = dst.At(dx, dy);
            const float sa = s[3] / 255.f, da = d[3] / 255.f;
            const float oa = sa + da * (1 - sa);
            for (int c = 0; c < 3; ++c)
                d[c] = oa > 0 ? uint8_t((s[c] * sa + d[c] * da * (1 - sa)) / oa + 0.5f) : 0;
            d[3] = uint8_t(oa * 255 + 0.5f);
        }
}

} // namespace BAKE
