// A picture as the texture loader decodes it: header check, then decoding.
#include <cstddef>
#include <cstdint>

#include "ST/gfx/IMAGE_FILE.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QAL::IMAGE_FILE image;
    // The fuzzer's own memory limit is lower than the game's side limit allows.
    image.maxSide = 2048;
    if (image.Load(data, size) && image.texels.size() != static_cast<size_t>(image.w) * image.h)
        __builtin_trap();
    return 0;
}
