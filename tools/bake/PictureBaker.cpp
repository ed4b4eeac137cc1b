#include "tools/bake/PictureBaker.h"

namespace BAKE {

void BakePictures(BakeOutput&, const std::string&) {}

} // namespace BAKE
