#pragma once
// Reading a whole file that comes from outside: only a regular file is
// read. A pipe, a device or a folder under a file's name is refused at
// once, never waited on, and so is anything that turns into one between
// the look and the opening.
#include <cstdio>
#include <string>

namespace QAL {

class RegularFile {
public:
    enum STATE {
        MISSING,     // nothing under that name
        READ,        // the whole file is in bytes
        UNREADABLE,  // something is there that could not be read
    };

    // The file's bytes; why says what went wrong for a trace.
    static STATE Read(const std::string& path, std::string& bytes, std::string* why = nullptr);
    // Only the first `most` bytes (a file is never read beyond what the
    // caller can use).
    static STATE ReadStart(const std::string& path, size_t most, std::string& bytes, std::string* why = nullptr);
    // The file opened for reading as a stream (for decoders that read as
    // they go); null when it is missing or not a readable regular file.
    static std::FILE* Open(const std::string& path, std::string* why = nullptr);
    // A file the game cannot use, renamed to the first free
    // "<path>.damaged<N>" so that a new one may take its name; the new
    // name, or "" when it could not be moved (it then must not be
    // written over).
    static std::string KeepAside(const std::string& path);
    // A one-line file's final line feed (or carriage return and line feed),
    // as an editor leaves it, taken off text.
    static void DropLineEnd(std::string& text);
};

} // namespace QAL
