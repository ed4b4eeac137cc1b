#include "ST/gfx/IMAGE_FILE.h"

#include <cstring>

#include <SDL_image.h>

namespace QAL {

bool IMAGE_FILE::Decode(SDL_RWops* source)
{
    if (source == nullptr)
        return false;
    SDL_Surface* loaded = IMG_Load_RW(source, 1);
    if (loaded == nullptr)
        return false;
    // ARGB8888 is 0xAARRGGBB per 32-bit word: the texel layout itself.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (argb == nullptr)
        return false;
    w = argb->w;
    h = argb->h;
    texels.resize(static_cast<size_t>(w) * h);
    SDL_LockSurface(argb);
    for (int y = 0; y < h; ++y)
        std::memcpy(&texels[static_cast<size_t>(y) * w], static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch,
                    static_cast<size_t>(w) * 4);
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return true;
}

bool IMAGE_FILE::Load(const char* path)
{
    return path != nullptr && Decode(SDL_RWFromFile(path, "rb"));
}

bool IMAGE_FILE::Load(const uint8_t* bytes, size_t size)
{
    return bytes != nullptr && Decode(SDL_RWFromConstMem(bytes, static_cast<int>(size)));
}

} // namespace QAL
