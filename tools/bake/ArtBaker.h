#pragma once
#include <string>

#include "tools/bake/BakeOutput.h"

namespace BAKE {

// Adds every image of the menus, book, play field, windows and trophies.
// assetsDir is the repository's assets/ folder.
void BakeArt(BakeOutput& out, const std::string& assetsDir);

} // namespace BAKE
