#pragma once
// Made-up photographs for tests and benchmarks: soft colour gradients with
// a few bars, so scaling and thumbnails have something to average.
#include <cstdint>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

inline bool MakePhoto(const std::string& path, int w, int h, uint32_t seed = 1)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s == nullptr)
        return false;
    SDL_LockSurface(s);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch);
        for (int x = 0; x < w; ++x) {
            const uint32_t r = static_cast<uint32_t>(x * 255 / w);
            const uint32_t g = static_cast<uint32_t>(y * 255 / h);
            const uint32_t b = ((x / 64 + y / 64 + seed) % 3) * 100;
            row[x] = 0xFF000000u | r << 16 | g << 8 | b;
        }
    }
    SDL_UnlockSurface(s);
    const bool png = path.size() > 4 && path.compare(path.size() - 4, 4, ".png") == 0;
    const int r = png ? IMG_SavePNG(s, path.c_str()) : IMG_SaveJPG(s, path.c_str(), 90);
    SDL_FreeSurface(s);
    return r == 0;
}
