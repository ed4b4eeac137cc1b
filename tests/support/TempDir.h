#pragma once
// A fresh temporary folder that is also the working directory while it lives.
#include <filesystem>
#include <string>

#include <unistd.h>

class TempDir {
public:
    TempDir()
    {
        std::string templ = (std::filesystem::temp_directory_path() / "kusochki-dir-XXXXXX").string();
        root = ::mkdtemp(templ.data());
        previous = std::filesystem::current_path();
        std::filesystem::current_path(root);
    }
    ~TempDir()
    {
        std::error_code ignored;
        std::filesystem::current_path(previous, ignored);
        std::filesystem::permissions(root, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(root, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Root() const { return root; }
    std::string Path(const std::string& name) const { return (root / name).string(); }

private:
    std::filesystem::path root;
    std::filesystem::path previous;
};
