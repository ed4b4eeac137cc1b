#pragma once
// Most readers take a path: the input goes to a file of its own, in a
// folder made once per process, under the name the game gives it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "ST/core/Trace.h"

inline const std::string& FuzzFolder()
{
    static const std::string folder = [] {
        char templ[] = "/tmp/kusochki-fuzz-XXXXXX";
        const char* made = ::mkdtemp(templ);
        if (made == nullptr)
            std::abort();
        return std::string(made);
    }();
    return folder;
}

inline std::string FuzzFile(const char* name, const uint8_t* data, size_t size)
{
    const std::string path = FuzzFolder() + "/" + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr)
        std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size)
        std::abort();
    std::fclose(f);
    return path;
}

// Reads every byte, so that a buffer shorter than it claims is caught.
inline void FuzzTouch(const uint8_t* bytes, size_t size)
{
    volatile uint8_t sum = 0;
    for (size_t i = 0; i < size; ++i)
        sum = sum + bytes[i];
}
