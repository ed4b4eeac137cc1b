#pragma once
// Pictures (PNG, JPEG, WebP) decoded into ARGB texels at their own size.
//
// The size a file declares is checked before anything is decoded: a few
// hundred bytes may declare gigabytes of texels. Pictures of another kind,
// or whose size cannot be found, are refused too.
#include <cstdint>
#include <vector>

#include <SDL.h>

namespace QAL {

struct IMAGE_FILE {
    // Sane bounds for any picture; the renderer lowers maxSide to its own limit.
    static constexpr int MAX_SIDE = 16384;
    static constexpr int64_t MAX_TEXELS = int64_t{8192} * 8192;

    int w = 0;
    int h = 0;
    std::vector<uint32_t> texels;  // 0xAARRGGBB, top row first
    int maxSide = MAX_SIDE;

    // Takes ownership of the source; false when it cannot be decoded or is
    // refused (traced).
    bool Decode(SDL_RWops* source);
    bool Load(const char* path);
    bool Load(const uint8_t* bytes, size_t size);

    // The width and height the picture's header declares; false when the
    // source is neither PNG, JPEG nor WebP, or its header is damaged. The source's
    // position is put back.
    static bool DeclaredSize(SDL_RWops* source, int64_t* width, int64_t* height);
};

} // namespace QAL
