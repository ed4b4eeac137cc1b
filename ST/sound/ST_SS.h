#pragma once
// The sound loader: opens the audio device and makes sounds from files or
// from memory blocks read out of a pack.
#include <cstdint>

#include "ST/sound/ST_A.h"

namespace QAL {

class ST_SS {
public:
    int frequency = 22050;
    uint16_t format = 0x8010;   // signed 16-bit, system byte order
    int channels = 2;
    int chunkSize = 2048;       // samples per mixing buffer
    bool enabled = false;       // false when the device could not be opened
    ST_A* last = nullptr;       // the sound made last (not owned)

    ST_SS();
    ~ST_SS();
    ST_SS(const ST_SS&) = delete;
    ST_SS& operator=(const ST_SS&) = delete;

    // A new sound (the caller owns it), or null when the device is closed or
    // the data cannot be decoded.
    ST_A* GetSound(const char* path);
    ST_A* GetSound(const char* data, unsigned size);
    // A streamed track (the caller owns it), decoded while it plays, so it
    // costs nothing to make; it keeps a copy of the block. Null as above.
    ST_A* GetMusic(const char* path);
    ST_A* GetMusic(const char* data, unsigned size);

private:
    ST_A* Keep(ST_A* sound);
};

} // namespace QAL
