#include "tools/bake/BakeWriter.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "ST/files/PackPasswords.h"
#include "ST/files/PackWriter.h"

namespace BAKE {

namespace {

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

const char* BakeWriter::PasswordOf(const std::string& pack)
{
    return pack == "music" ? C_PAS_MUSIC : C_PAS_MENY;
}

std::string BakeWriter::PackBytes(const std::string& pack, const std::map<std::string, std::string>& entries)
{
    char tmpl[] = "/tmp/kusochki-pack-XXXXXX";
    const int fd = ::mkstemp(tmpl);
    if (fd < 0)
        return {};
    ::close(fd);
    bool ok = true;
    {
        QAL::PackWriter writer(tmpl);
        for (const auto& [name, bytes] : entries)
            ok = ok && writer.Add(name, bytes, PasswordOf(pack));
        ok = writer.Close() && ok;
    }
    std::string bytes = ok ? ReadFile(tmpl) : std::string();
    std::filesystem::remove(tmpl);
    return bytes;
}

bool BakeWriter::Put(const std::string& relative, const std::string& bytes)
{
    const std::filesystem::path path = std::filesystem::path(root) / relative;
    if (std::filesystem::exists(path) && ReadFile(path) == bytes)
        return true;
    std::filesystem::create_directories(path.parent_path());
    // Written beside and renamed over, so an interrupted bake leaves no half file.
    const std::filesystem::path temp = path.string() + ".part";
    {
        std::ofstream o(temp, std::ios::binary | std::ios::trunc);
        o.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!o)
            return false;
    }
    std::error_code error;
    std::filesystem::rename(temp, path, error);
    ++rewritten;
    return !error;
}

bool BakeWriter::WriteFiles(const BakeOutput& out)
{
    bool ok = true;
    for (const auto& [path, bytes] : out.files)
        ok = Put(path, bytes) && ok;
    return ok;
}

bool BakeWriter::Write(const BakeOutput& out)
{
    bool ok = true;
    for (const auto& [pack, entries] : out.packs) {
        const std::string bytes = PackBytes(pack, entries);
        ok = !bytes.empty() && Put("DATA/" + pack, bytes) && ok;
    }
    ok = WriteFiles(out) && ok;
    std::string credits = "Kusochki uses these third-party works:\n\n";
    for (const std::string& line : out.credits)
        credits += line + "\n";
    return Put("CREDITS", credits) && ok;
}

} // namespace BAKE
