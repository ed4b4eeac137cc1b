#pragma once
#include <string>

#include "tools/bake/BakeOutput.h"

namespace BAKE {

// Adds the puzzle pictures, their thumbnails and pzls.xml.
// assetsDir is the repository's assets/ folder.
void BakePictures(BakeOutput& out, const std::string& assetsDir);

} // namespace BAKE
