#pragma once
#include <string>

#include "tools/bake/BakeOutput.h"

namespace BAKE {

// Adds the 27 sounds of the music pack, synthesised.
// assetsDir is the repository's assets/ folder.
void BakeSounds(BakeOutput& out, const std::string& assetsDir);

} // namespace BAKE
