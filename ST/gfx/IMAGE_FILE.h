#pragma once
// Pictures (PNG, JPEG) decoded into ARGB texels at their own size.
#include <cstdint>
#include <vector>

#include <SDL.h>

namespace QAL {

struct IMAGE_FILE {
    int w = 0;
    int h = 0;
    std::vector<uint32_t> texels;  // 0xAARRGGBB, top row first

    // Takes ownership of the source; false when it cannot be decoded.
    bool Decode(SDL_RWops* source);
    bool Load(const char* path);
    bool Load(const uint8_t* bytes, size_t size);
};

} // namespace QAL
