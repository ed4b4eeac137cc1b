#pragma once
// Points the documents folder at a fresh temporary folder while it lives.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "TextFile.h"

class TempProfile {
public:
    TempProfile()
    {
        std::string templ = (std::filesystem::temp_directory_path() / "kusochki-test-XXXXXX").string();
        root = ::mkdtemp(templ.data());
        const char* old = std::getenv("XDG_DATA_HOME");
        hadOld = old != nullptr;
        if (hadOld)
            oldValue = old;
        ::setenv("XDG_DATA_HOME", root.c_str(), 1);
    }
    ~TempProfile()
    {
        if (hadOld)
            ::setenv("XDG_DATA_HOME", oldValue.c_str(), 1);
        else
            ::unsetenv("XDG_DATA_HOME");
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    TempProfile(const TempProfile&) = delete;
    TempProfile& operator=(const TempProfile&) = delete;

    const std::filesystem::path& Root() const { return root; }

    static std::string Read(const std::filesystem::path& file) { return ReadTextFile(file); }
    static void Write(const std::filesystem::path& file, const std::string& text)
    {
        std::filesystem::create_directories(file.parent_path());
        WriteTextFile(file, text);
    }

private:
    std::filesystem::path root;
    bool hadOld = false;
    std::string oldValue;
};
