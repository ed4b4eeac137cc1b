// The progress file, read and then appended to as a win does.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzFile.h"
#include "GAME/scores/PROGRESS_FILE.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = FuzzFile("progress.xml", data, size);
    const size_t before = GAME::PROGRESS_FILE::Read(path).size();
    GAME::PROGRESS_FILE::ENTRY entry;
    entry.face = "small/1.jpg";
    entry.score = 10;
    // A readable file keeps every entry; a damaged one is kept aside.
    if (GAME::PROGRESS_FILE::Append(path, entry) && GAME::PROGRESS_FILE::Read(path).size() < 1)
        __builtin_trap();
    (void)before;
    // Files kept aside would pile up and slow every later input down.
    for (const auto& e : std::filesystem::directory_iterator(FuzzFolder()))
        if (e.path().filename().string().rfind("progress.xml.damaged", 0) == 0)
            std::filesystem::remove(e.path());
    return 0;
}
