// editions.xml, from the working folder (no edition pack there).
#include <cstddef>
#include <cstdint>

#include <unistd.h>

#include "FuzzFile.h"
#include "ST/files/Edition.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool moved = ::chdir(FuzzFolder().c_str()) == 0;
    if (!moved)
        return 0;
    FuzzFile("editions.xml", data, size);
    LoadEdition();
    return 0;
}
