// A pack: the zip container, the entry password and inflation. Every entry
// the container lists is looked up by name and read as the game reads one,
// with the resource packs' password.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <unzip.h>

#include "FuzzFile.h"
#include "PackKeys.h"
#include "ST/files/iFile.h"

namespace {

// At most a few entries, so that one input cannot run for long.
std::vector<std::string> EntryNames(const std::string& path)
{
    std::vector<std::string> names;
    unzFile zip = unzOpen64(path.c_str());
    if (zip == nullptr)
        return names;
    for (int r = unzGoToFirstFile(zip); r == UNZ_OK && names.size() < 4; r = unzGoToNextFile(zip)) {
        char name[256] = {};
        if (unzGetCurrentFileInfo64(zip, nullptr, name, sizeof name - 1, nullptr, 0, nullptr, 0) == UNZ_OK)
            names.emplace_back(name);
    }
    unzClose(zip);
    return names;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = FuzzFile("fuzz.pak", data, size);
    char password[] = KUSOCHKI_PACK_PASSWORD;
    QAL::iFile& f = QAL::ifile;
    if (f.ZipOpen(path.c_str()) != 1)
        return 0;
    for (const std::string& name : EntryNames(path))
        if (f.ZipFindFile(name.c_str()) == 1 && f.ZipReadFile(password) == 1)
            FuzzTouch(f.data, f.dataSize);
    f.ZipFindFile("resource.xml");
    f.ZipReadFile(nullptr);
    f.ZipClearData();
    f.ZipCloze();
    return 0;
}
