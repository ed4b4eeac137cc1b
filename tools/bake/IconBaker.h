#pragma once
// The game's icon for the desktop's menus and launchers, in the hicolor
// icon theme's layout, drawn from the game's own art.
#include <string>

#include "tools/bake/BakeOutput.h"

namespace BAKE {

// The PNG sizes made besides the scalable SVG.
inline constexpr int kIconSizes[] = {48, 128, 256};

// The icon as an SVG document drawn for a size x size square: outlines stay
// two pixels wide at every size, so each size is drawn on its own.
std::string IconSvg(int size);

// Adds hicolor/<n>x<n>/apps/kusochki.png for every size and
// hicolor/scalable/apps/kusochki.svg as plain files.
void BakeIcons(BakeOutput& out);

} // namespace BAKE
