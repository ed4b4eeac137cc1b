#include "tools/bake/FontBaker.h"

namespace BAKE {

void BakeFonts(BakeOutput&, const std::string&) {}

} // namespace BAKE
