#pragma once
// Writes small packs for tests.
#include <string>
#include <vector>

#include "ST/files/PackWriter.h"

struct PackEntry {
    std::string name;
    std::string data;
    const char* password = nullptr;  // null: not encrypted
    bool stored = false;             // true: no compression
};

inline bool WritePack(const std::string& path, const std::vector<PackEntry>& entries)
{
    QAL::PackWriter pack(path);
    for (const PackEntry& e : entries)
        if (!pack.Add(e.name, e.data, e.password, !e.stored))
            return false;
    return pack.Close();
}
