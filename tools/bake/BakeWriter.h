#pragma once
// Writes a bake into the game folder: encrypted packs under DATA/, plain
// files, CREDITS. A file whose bytes did not change is left untouched.
#include <string>

#include "tools/bake/BakeOutput.h"

namespace BAKE {

class BakeWriter {
public:
    explicit BakeWriter(std::string gameDir) : root(std::move(gameDir)) {}

    // True when everything was written; the count of files rewritten is kept.
    bool Write(const BakeOutput& out);
    // Only the plain files of out: no packs, no CREDITS.
    bool WriteFiles(const BakeOutput& out);
    int Rewritten() const { return rewritten; }

    // The password a pack is encrypted with.
    static const char* PasswordOf(const std::string& pack);
    // The bytes of a pack as it would be written.
    static std::string PackBytes(const std::string& pack, const std::map<std::string, std::string>& entries);

private:
    std::string root;
    int rewritten = 0;
    bool Put(const std::string& relative, const std::string& bytes);
};

} // namespace BAKE
