#include "ST/gfx/IMAGE_FILE.h"

#include <climits>
#include <cstring>
#include <string>

#include <SDL_image.h>

#include "ST/core/Trace.h"
#include "ST/files/RegularFile.h"

namespace QAL {

namespace {

bool ReadBytes(SDL_RWops* source, uint8_t* out, size_t count)
{
    return SDL_RWread(source, out, 1, count) == count;
}

uint32_t BigEndian(const uint8_t* p, int bytes)
{
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v = v << 8 | p[i];
    return v;
}

// Signature, then the IHDR chunk, which must come first.
bool PngSize(SDL_RWops* source, int64_t* width, int64_t* height)
{
    uint8_t head[24];
    if (!ReadBytes(source, head, sizeof head) || std::memcmp(head, "\x89PNG\r\n\x1A\n", 8) != 0 ||
        std::memcmp(head + 12, "IHDR", 4) != 0)
        return false;
    *width = BigEndian(head + 16, 4);
    *height = BigEndian(head + 20, 4);
    return true;
}

// Segments up to the first start-of-frame marker, which holds the size.
bool JpegSize(SDL_RWops* source, int64_t* width, int64_t* height)
{
    uint8_t soi[2];
    if (!ReadBytes(source, soi, 2) || soi[0] != 0xFF || soi[1] != 0xD8)
        return false;
    for (int segments = 0; segments < 1000; ++segments) {
        uint8_t marker[4];
        if (!ReadBytes(source, marker, 4) || marker[0] != 0xFF)
            return false;
        const uint8_t kind = marker[1];
        const uint32_t length = BigEndian(marker + 2, 2);
        if (length < 2)
            return false;
        const bool frame = kind >= 0xC0 && kind <= 0xCF && kind != 0xC4 && kind != 0xC8 && kind != 0xCC;
        if (frame) {
            uint8_t sof[5];
            if (!ReadBytes(source, sof, sizeof sof))
                return false;
            *height = BigEndian(sof + 1, 2);
            *width = BigEndian(sof + 3, 2);
            return true;
        }
        if (SDL_RWseek(source, length - 2, RW_SEEK_CUR) < 0)
            return false;
    }
    return false;
}

uint32_t LittleEndian(const uint8_t* p, int bytes)
{
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = v << 8 | p[i];
    return v;
}

// The RIFF header, then the first chunk: extended, lossy or lossless.
bool WebpSize(SDL_RWops* source, int64_t* width, int64_t* height)
{
    uint8_t head[30];
    if (!ReadBytes(source, head, sizeof head) || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, "WEBP", 4) != 0)
        return false;
    const uint8_t* data = head + 20;
    if (std::memcmp(head + 12, "VP8X", 4) == 0) {
        *width = LittleEndian(data + 4, 3) + 1;
        *height = LittleEndian(data + 7, 3) + 1;
        return true;
    }
    if (std::memcmp(head + 12, "VP8 ", 4) == 0) {
        if (data[3] != 0x9D || data[4] != 0x01 || data[5] != 0x2A)
            return false;
        *width = LittleEndian(data + 6, 2) & 0x3FFF;
        *height = LittleEndian(data + 8, 2) & 0x3FFF;
        return true;
    }
    if (std::memcmp(head + 12, "VP8L", 4) == 0) {
        if (data[0] != 0x2F)
            return false;
        const uint32_t bits = LittleEndian(data + 1, 4);
        *width = (bits & 0x3FFF) + 1;
        *height = (bits >> 14 & 0x3FFF) + 1;
        return true;
    }
    return false;
}

} // namespace

bool IMAGE_FILE::DeclaredSize(SDL_RWops* source, int64_t* width, int64_t* height)
{
    const Sint64 start = SDL_RWtell(source);
    bool found = PngSize(source, width, height);
    if (!found) {
        SDL_RWseek(source, start, RW_SEEK_SET);
        found = JpegSize(source, width, height);
    }
    if (!found) {
        SDL_RWseek(source, start, RW_SEEK_SET);
        found = WebpSize(source, width, height);
    }
    SDL_RWseek(source, start, RW_SEEK_SET);
    return found;
}

bool IMAGE_FILE::Decode(SDL_RWops* source)
{
    if (source == nullptr)
        return false;
    int64_t declaredW = 0;
    int64_t declaredH = 0;
    if (!DeclaredSize(source, &declaredW, &declaredH)) {
        Trace("Picture neither PNG, JPEG nor WebP, or damaged");
        SDL_RWclose(source);
        return false;
    }
    if (declaredW > maxSide || declaredH > maxSide || declaredW * declaredH > MAX_TEXELS) {
        Trace("Picture too large " + std::to_string(declaredW) + " x " + std::to_string(declaredH));
        SDL_RWclose(source);
        return false;
    }
    // Only the decoder of the kind whose header was checked: guessing would
    // let a file that merely contains "<svg" reach the SVG renderer, which
    // draws at any size it declares and leaks on damaged text.
    SDL_Surface* loaded = IMG_isPNG(source)    ? IMG_LoadPNG_RW(source)
                          : IMG_isWEBP(source) ? IMG_LoadWEBP_RW(source)
                                               : IMG_LoadJPG_RW(source);
    SDL_RWclose(source);
    if (loaded == nullptr)
        return false;
    // ARGB8888 is 0xAARRGGBB per 32-bit word: the texel layout itself.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (argb == nullptr)
        return false;
    w = argb->w;
    h = argb->h;
    texels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    SDL_LockSurface(argb);
    const auto* rows = static_cast<const uint8_t*>(argb->pixels);
    for (int y = 0; y < h; ++y)
        std::memcpy(&texels[static_cast<size_t>(y) * static_cast<size_t>(w)],
                    rows + static_cast<size_t>(y) * static_cast<size_t>(argb->pitch), static_cast<size_t>(w) * 4);
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return true;
}

bool IMAGE_FILE::Load(const char* path)
{
    std::FILE* file = path != nullptr ? RegularFile::Open(path) : nullptr;
    return file != nullptr && Decode(SDL_RWFromFP(file, SDL_TRUE));
}

bool IMAGE_FILE::Load(const uint8_t* bytes, size_t size)
{
    if (bytes == nullptr || size > static_cast<size_t>(INT_MAX))
        return false;
    return Decode(SDL_RWFromConstMem(bytes, static_cast<int>(size)));
}

} // namespace QAL
