#pragma once
#include <string>
#include <string_view>

namespace pugi { class xml_document; }

namespace QAL {

// Every file the game writes goes through here: the bytes go to a temporary
// file in the same folder, are flushed to disk, and the temporary file is
// renamed over the target. A crash or power loss at any moment leaves
// either the old file or the new one, never a torn one.
class AtomicFile {
public:
    // False (and the old file untouched) when any step fails; `error` then
    // says which, for the caller's trace.
    static bool Write(const std::string& path, std::string_view bytes,
                      std::string* error = nullptr);
    // The document as pugixml's save_file would write it, through Write.
    static bool WriteXml(const std::string& path, const pugi::xml_document& doc,
                         const char* indent, unsigned flags, std::string* error = nullptr);

    // For tests: while it lives, every write in the process fails as on a
    // full disk (No space left on device), leaving the old file as it was.
    class FULL_DISK {
    public:
        FULL_DISK();
        ~FULL_DISK();
        FULL_DISK(const FULL_DISK&) = delete;
        FULL_DISK& operator=(const FULL_DISK&) = delete;
    };
};

} // namespace QAL
