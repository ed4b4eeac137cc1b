// The readers that make textures, on the game's own renderer (a hidden
// window) with the baked data: the first byte picks a .fnt description, the
// picture list pzls.xml or a picture through the texture loader.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzFile.h"
#include "GameHarness.h"
#include "GAME/screens/FRAME_CHOISE_GROUP.h"
#include "ST/gfx/JFONT.h"
#include "ST/gfx/JSPRITE.h"

namespace {

// Made once and never ended: the fuzzer exits from inside the loop.
GameHarness& Harness()
{
    static GameHarness* harness = new GameHarness();
    return *harness;
}

// In the harness's working folder, where plain files are read from.
void WriteHere(const char* name, const uint8_t* data, size_t size)
{
    std::FILE* f = std::fopen(name, "wb");
    if (f == nullptr)
        std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size)
        std::abort();
    std::fclose(f);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || !Harness().ok)
        return 0;
    switch (data[0] % 3) {
    case 0: {
        WriteHere("fuzz.fnt", data + 1, size - 1);
        QAL::JFONT font("fuzz.fnt", 0);
        font.Rende(10, 10, "Kusochki 0123");
        break;
    }
    case 1:
        WriteHere("fuzzlist.xml", data + 1, size - 1);
        FRAME_CHOISE_GROUP::ReadList("fuzzlist.xml");
        break;
    default: {
        WriteHere("fuzz.png", data + 1, size - 1);
        JSPRITE sprite("fuzz.png", 0);
        break;
    }
    }
    return 0;
}
