#pragma once
#include <string>

namespace BAKE {

// The distribution's config.xml: the game's defaults plus its product and
// company names, which place player data in <data folder>/Kusochki/Kusochki/.
std::string DistributionConfig();

} // namespace BAKE
