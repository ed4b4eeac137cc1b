#include "tools/bake/PictureImage.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <SDL.h>
#include <SDL_image.h>

namespace BAKE {

namespace {

RgbImage FromSurface(SDL_Surface* loaded)
{
    RgbImage img;
    if (loaded == nullptr)
        return img;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (rgb == nullptr)
        return img;
    img = RgbImage(rgb->w, rgb->h);
    const auto* rows = static_cast<const uint8_t*>(rgb->pixels);
    for (int y = 0; y < rgb->h; ++y)
        std::copy_n(rows + static_cast<size_t>(y) * rgb->pitch, static_cast<size_t>(rgb->w) * 3, img.At(0, y));
    SDL_FreeSurface(rgb);
    return img;
}

const std::array<float, 256>& SrgbToLinear()
{
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            t[i] = static_cast<float>(c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
        }
        return t;
    }();
    return table;
}

uint8_t LinearToSrgb(float v)
{
    const double c = std::clamp(static_cast<double>(v), 0.0, 1.0);
    const double s = c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
    return static_cast<uint8_t>(std::lround(s * 255.0));
}

// The source pixels under one output pixel and how much of each it covers.
struct Span {
    int first = 0;
    std::vector<float> weights;
};

// Spans of `count` output pixels over [start, start + length) of a source axis
// `size` pixels long.
std::vector<Span> Spans(double start, double length, int count, int size)
{
    std::vector<Span> spans(static_cast<size_t>(count));
    const double step = length / count;
    for (int i = 0; i < count; ++i) {
        const double a = std::clamp(start + i * step, 0.0, static_cast<double>(size));
        const double b = std::clamp(a + std::max(step, 1e-9), 0.0, static_cast<double>(size));
        Span& span = spans[static_cast<size_t>(i)];
        span.first = std::min(static_cast<int>(std::floor(a)), size - 1);
        double total = 0;
        for (int j = span.first; j < size && (j == span.first || j < b); ++j) {
            const double cover = std::max(std::min(b, j + 1.0) - std::max(a, static_cast<double>(j)), 0.0);
            span.weights.push_back(static_cast<float>(cover));
            total += cover;
        }
        for (float& w : span.weights)
            w = total > 0 ? static_cast<float>(w / total) : 1.0f / span.weights.size();
    }
    return spans;
}

// One source row averaged along x into outW linear pixels.
void ResizeRow(const uint8_t* row, const std::vector<Span>& xs, float* out)
{
    const std::array<float, 256>& lin = SrgbToLinear();
    for (const Span& span : xs) {
        float r = 0, g = 0, b = 0;
        const uint8_t* p = row + static_cast<size_t>(span.first) * 3;
        for (float w : span.weights) {
            r += w * lin[p[0]];
            g += w * lin[p[1]];
            b += w * lin[p[2]];
            p += 3;
        }
        *out++ = r;
        *out++ = g;
        *out++ = b;
    }
}

struct StringWriter {
    std::string bytes;
    Sint64 pos = 0;
};

StringWriter& WriterOf(SDL_RWops* rw)
{
    return *static_cast<StringWriter*>(rw->hidden.unknown.data1);
}

Sint64 WriterSize(SDL_RWops* rw)
{
    return static_cast<Sint64>(WriterOf(rw).bytes.size());
}

Sint64 WriterSeek(SDL_RWops* rw, Sint64 offset, int whence)
{
    StringWriter& w = WriterOf(rw);
    const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? w.pos : WriterSize(rw);
    if (base + offset < 0)
        return -1;
    w.pos = base + offset;
    return w.pos;
}

size_t WriterWrite(SDL_RWops* rw, const void* data, size_t size, size_t count)
{
    StringWriter& w = WriterOf(rw);
    const size_t n = size * count;
    const size_t end = static_cast<size_t>(w.pos) + n;
    if (w.bytes.size() < end)
        w.bytes.resize(end);
    std::copy_n(static_cast<const char*>(data), n, w.bytes.begin() + w.pos);
    w.pos = static_cast<Sint64>(end);
    return count;
}

size_t WriterRead(SDL_RWops*, void*, size_t, size_t)
{
    return 0;
}

int WriterClose(SDL_RWops*)
{
    return 0;
}

} // namespace

RgbImage DecodeImage(const std::string& path)
{
    return FromSurface(IMG_Load(path.c_str()));
}

RgbImage DecodeImageBytes(const std::string& bytes)
{
    return FromSurface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
}

RgbImage ResizeArea(const RgbImage& src, const SourceRect& from, int outW, int outH)
{
    RgbImage out(outW, outH);
    if (src.Empty() || outW <= 0 || outH <= 0)
        return out;
    const std::vector<Span> xs = Spans(from.x, from.w, outW, src.w);
    const std::vector<Span> ys = Spans(from.y, from.h, outH, src.h);
    // Only the rows under the rectangle are averaged along x, once each.
    const int top = ys.front().first;
    const int bottom = ys.back().first + static_cast<int>(ys.back().weights.size());
    const size_t stride = static_cast<size_t>(outW) * 3;
    std::vector<float> rows(static_cast<size_t>(bottom - top) * stride);
    for (int y = top; y < bottom; ++y)
        ResizeRow(src.At(0, y), xs, &rows[static_cast<size_t>(y - top) * stride]);
    std::vector<float> acc(stride);
    for (int y = 0; y < outH; ++y) {
        const Span& span = ys[static_cast<size_t>(y)];
        std::fill(acc.begin(), acc.end(), 0.0f);
        for (size_t k = 0; k < span.weights.size(); ++k) {
            const float* row = &rows[(static_cast<size_t>(span.first - top) + k) * stride];
            for (size_t i = 0; i < stride; ++i)
                acc[i] += span.weights[k] * row[i];
        }
        for (size_t i = 0; i < stride; ++i)
            out.px[static_cast<size_t>(y) * stride + i] = LinearToSrgb(acc[i]);
    }
    return out;
}

std::string EncodeJpeg(const RgbImage& img, int quality)
{
    if (img.Empty())
        return {};
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(img.px.data()), img.w, img.h, 24,
                                                        img.w * 3, SDL_PIXELFORMAT_RGB24);
    SDL_RWops* rw = SDL_AllocRW();
    if (s == nullptr || rw == nullptr) {
        SDL_FreeSurface(s);
        if (rw != nullptr)
            SDL_FreeRW(rw);
        return {};
    }
    StringWriter writer;
    rw->hidden.unknown.data1 = &writer;
    rw->size = WriterSize;
    rw->seek = WriterSeek;
    rw->read = WriterRead;
    rw->write = WriterWrite;
    rw->close = WriterClose;
    const bool ok = IMG_SaveJPG_RW(s, rw, 0, quality) == 0;
    SDL_FreeRW(rw);
    SDL_FreeSurface(s);
    return ok ? std::move(writer.bytes) : std::string();
}

} // namespace BAKE
