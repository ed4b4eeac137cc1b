#include "tools/bake/IconBaker.h"

#include "tools/bake/ArtSvg.h"
#include "tools/bake/SvgRaster.h"

namespace BAKE {

using namespace ART;

std::string IconSvg(int size)
{
    // A teal tile as the game's buttons are, carrying a cream jigsaw piece
    // and a golden one coming to join it.
    const double s = size;
    const double margin = s * 0.04;
    const double tile = s - 2 * margin;
    const std::string body = Raised(margin, margin, tile, tile, Radius(tile, tile), TealFace(), "tile") +
                             Icon("piece", s * 0.09, s * 0.13, s * 0.64, kPage) +
                             Icon("piece", s * 0.53, s * 0.52, s * 0.35, kGold);
    return Svg(size, size, body);
}

void BakeIcons(BakeOutput& out)
{
    for (const int size : kIconSizes) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        out.AddFile("hicolor/" + folder + "/apps/kusochki.png", EncodePng(RasteriseSvg(IconSvg(size), size, size)));
    }
    out.AddFile("hicolor/scalable/apps/kusochki.svg", IconSvg(256));
}

} // namespace BAKE
