#pragma once
#include <string>

#include "tools/bake/BakeOutput.h"

namespace BAKE {

// Everything the game folder holds that the baker makes: art, fonts,
// pictures, sounds and the distribution's config.xml, resource.xml and
// the strings files of every language.
BakeOutput BakeAll(const std::string& assetsDir);

} // namespace BAKE
