#include "tools/bake/SoundBaker.h"

namespace BAKE {

void BakeSounds(BakeOutput&, const std::string&) {}

} // namespace BAKE
