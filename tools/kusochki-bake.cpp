// Bakes the game's working folder: packs, fonts, pictures, sounds and the
// distribution's configuration, from assets/ and Debian's packages.
#include <cstdio>

#include "tools/bake/ArtBaker.h"
#include "tools/bake/BakeWriter.h"
#include "tools/bake/DistributionConfig.h"
#include "tools/bake/FontBaker.h"
#include "tools/bake/PictureBaker.h"
#include "tools/bake/SoundBaker.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: kusochki-bake <assets folder> <game folder>\n");
        return 2;
    }
    const std::string assets = argv[1];
    BAKE::BakeOutput out;
    BAKE::BakeArt(out, assets);
    BAKE::BakeFonts(out, assets);
    BAKE::BakePictures(out, assets);
    BAKE::BakeSounds(out, assets);
    out.AddFile("config.xml", BAKE::DistributionConfig());
    BAKE::BakeWriter writer(argv[2]);
    if (!writer.Write(out)) {
        std::fprintf(stderr, "kusochki-bake: could not write %s\n", argv[2]);
        return 1;
    }
    std::printf("kusochki-bake: %d files rewritten\n", writer.Rewritten());
    return 0;
}
