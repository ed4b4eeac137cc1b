// The asset bake: a full bake into an empty folder, a bake with nothing
// changed, and the size of what it writes. The short mode bakes the art alone.
#include <chrono>
#include <cstdio>
#include <filesystem>

#include <unistd.h>

#include "BenchShort.h"
#include "tools/bake/ArtBaker.h"
#include "tools/bake/BakeAll.h"
#include "tools/bake/BakeWriter.h"

namespace {

using Clock = std::chrono::steady_clock;

double SecondsToBake(const std::string& assets, const std::string& folder)
{
    const auto start = Clock::now();
    BAKE::BakeWriter writer(folder);
    if (BenchShort()) {
        BAKE::BakeOutput art;
        BAKE::BakeArt(art, assets);
        writer.Write(art);
    } else {
        writer.Write(BAKE::BakeAll(assets));
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

unsigned long long FolderBytes(const std::filesystem::path& folder)
{
    unsigned long long total = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
        if (e.is_regular_file())
            total += e.file_size();
    return total;
}

} // namespace

int main()
{
    const std::string assets =
        (std::filesystem::path(__FILE__).parent_path() / ".." / "assets").lexically_normal().string();
    char tmpl[] = "/tmp/kusochki-bake-bench-XXXXXX";
    if (::mkdtemp(tmpl) == nullptr)
        return 1;
    std::printf("bench: bake_full %.2f s\n", SecondsToBake(assets, tmpl));
    std::printf("bench: bake_nothing_changed %.2f s\n", SecondsToBake(assets, tmpl));
    std::printf("bench: data_size %.2f MB\n", static_cast<double>(FolderBytes(std::filesystem::path(tmpl) / "DATA")) / 1e6);
    std::filesystem::remove_all(tmpl);
    return 0;
}
