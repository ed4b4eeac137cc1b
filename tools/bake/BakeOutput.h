#pragma once
// Everything one bake produces, collected before it is written: pack
// entries, plain files of the game folder, and credit lines.
#include <map>
#include <set>
#include <string>

namespace BAKE {

struct BakeOutput {
    // pack name ("menu", "fonts" ...) -> entry name -> bytes; maps keep a fixed order
    std::map<std::string, std::map<std::string, std::string>> packs;
    // path relative to the game folder -> bytes
    std::map<std::string, std::string> files;
    // one line per third-party source: what, package, author, licence
    std::set<std::string> credits;

    void AddToPack(const std::string& pack, const std::string& name, std::string bytes)
    {
        packs[pack][name] = std::move(bytes);
    }
    void AddFile(const std::string& path, std::string bytes) { files[path] = std::move(bytes); }
    void Credit(const std::string& line) { credits.insert(line); }
};

} // namespace BAKE
