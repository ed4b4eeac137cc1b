#pragma once
// The player's progress file: one element per won puzzle, in the order
// they were won. It is outside input: a file that cannot be read, or has
// no root element, is never overwritten; it is kept aside under a name of
// its own before a new file is started, so no record is silently lost.
#include <string>
#include <vector>

namespace pugi {
class xml_document;
}

namespace GAME {

class PROGRESS_FILE {
public:
    enum STATE { MISSING, DAMAGED, READ };

    struct ENTRY {
        std::string face;  // the picture's small image: its identity
        int score = 0;
        int count = 0;     // pieces
        bool rotation = false;
        float time = 0.0f; // seconds of play
    };

    // Only a regular file that parses and has the root element is READ.
    static STATE Load(const std::string& path, pugi::xml_document& doc);
    // Every entry in file order; none for a missing or damaged file.
    static std::vector<ENTRY> Read(const std::string& path);
    // Appends one entry, starting the file when it is missing and after
    // keeping a damaged one aside. False (traced) when nothing was written.
    static bool Append(const std::string& path, const ENTRY& entry);
    // Renames a damaged file to the first free "<path>.damaged<N>"; the new
    // name, or "" when it could not be moved.
    static std::string KeepAside(const std::string& path);
};

} // namespace GAME
