#include "tools/bake/ArtBaker.h"

namespace BAKE {

void BakeArt(BakeOutput&, const std::string&) {}

} // namespace BAKE
