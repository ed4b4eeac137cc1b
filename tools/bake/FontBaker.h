#pragma once
#include <string>

#include "tools/bake/BakeOutput.h"

namespace BAKE {

// Adds the four bitmap fonts: descriptions and pages.
// assetsDir is the repository's assets/ folder.
void BakeFonts(BakeOutput& out, const std::string& assetsDir);

} // namespace BAKE
