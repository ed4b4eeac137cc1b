// Bakes the game's working folder: packs, fonts, pictures, sounds and the
// distribution's configuration, from assets/ and Debian's packages. With
// --icons, bakes the desktop icons into a folder of their own instead.
#include <cstdio>
#include <cstring>
#include <exception>

#include "tools/bake/BakeAll.h"
#include "tools/bake/BakeWriter.h"
#include "tools/bake/IconBaker.h"

namespace {

int BakeIconsInto(const char* folder)
{
    BAKE::BakeOutput out;
    BAKE::BakeIcons(out);
    BAKE::BakeWriter writer(folder);
    if (!writer.WriteFiles(out)) {
        std::fprintf(stderr, "kusochki-bake: could not write %s\n", folder);
        return 1;
    }
    std::printf("kusochki-bake: %d icon files rewritten\n", writer.Rewritten());
    return 0;
}

int BakeGameInto(const char* assets, const char* folder)
{
    BAKE::BakeWriter writer(folder);
    if (!writer.Write(BAKE::BakeAll(assets))) {
        std::fprintf(stderr, "kusochki-bake: could not write %s\n", folder);
        return 1;
    }
    std::printf("kusochki-bake: %d files rewritten\n", writer.Rewritten());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const bool icons = argc == 3 && std::strcmp(argv[1], "--icons") == 0;
    if (argc != 3) {
        std::fprintf(stderr, "usage: kusochki-bake <assets folder> <game folder>\n"
                             "       kusochki-bake --icons <icons folder>\n");
        return 2;
    }
    try {
        return icons ? BakeIconsInto(argv[2]) : BakeGameInto(argv[1], argv[2]);
    } catch (const std::exception& e) {
        // A source that cannot be read (a font without a glyph, say) stops the bake.
        std::fprintf(stderr, "kusochki-bake: %s\n", e.what());
        return 1;
    }
}
