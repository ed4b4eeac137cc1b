#pragma once
#include <string>

#include "ST/files/Language.h"

namespace BAKE {

// The distribution's config.xml: the game's defaults plus its product and
// company names, which place player data in <data folder>/Kusochki/Kusochki/.
std::string DistributionConfig();

// resource.xml and each language's strings file byte for byte as the game
// writes them when they are missing: an installed game cannot write into
// its folder, so the folder comes with them.
std::string DefaultResourceText();
std::string DefaultStringsText(QAL::LANGUAGE language);

} // namespace BAKE
