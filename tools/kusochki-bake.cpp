// Bakes the game's working folder: packs, fonts, pictures, sounds and the
// distribution's configuration, from assets/ and Debian's packages.
#include <cstdio>
#include <exception>

#include "tools/bake/BakeAll.h"
#include "tools/bake/BakeWriter.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: kusochki-bake <assets folder> <game folder>\n");
        return 2;
    }
    BAKE::BakeWriter writer(argv[2]);
    try {
        if (!writer.Write(BAKE::BakeAll(argv[1]))) {
            std::fprintf(stderr, "kusochki-bake: could not write %s\n", argv[2]);
            return 1;
        }
    } catch (const std::exception& e) {
        // A source that cannot be read (a font without a glyph, say) stops the bake.
        std::fprintf(stderr, "kusochki-bake: %s\n", e.what());
        return 1;
    }
    std::printf("kusochki-bake: %d files rewritten\n", writer.Rewritten());
    return 0;
}
