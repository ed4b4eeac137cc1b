// A saved puzzle: a file the game accepts is one it can write back whole.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzFile.h"
#include "GAME/puzzle/PUZZLE_STATE.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = FuzzFile("1.pzl", data, size);
    GAME::PUZZLE_STATE state;
    std::string why;
    if (!state.Read(path, why))
        return 0;
    const std::string again = state.Xml();
    FuzzFile("2.pzl", reinterpret_cast<const uint8_t*>(again.data()), again.size());
    GAME::PUZZLE_STATE reread;
    if (!reread.Read(FuzzFolder() + "/2.pzl", why) || reread.Xml() != again)
        __builtin_trap();
    return 0;
}
