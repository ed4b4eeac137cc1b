#pragma once
// Writes ARGB texels (0xAARRGGBB, top row first) as a PNG file.
#include <cstdint>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

inline bool WritePng(const std::string& path, int w, int h, std::vector<uint32_t> texels)
{
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(texels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (s == nullptr)
        return false;
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// A w x h image in one colour.
inline bool WritePng(const std::string& path, int w, int h, uint32_t argb)
{
    return WritePng(path, w, h, std::vector<uint32_t>(static_cast<size_t>(w) * static_cast<size_t>(h), argb));
}
