#pragma once
// Frames the baker derives from one picture of a control, so that every
// control reacts alike.
#include <vector>

#include "tools/bake/SvgRaster.h"

namespace BAKE {

Image Brightened(const Image& face, float factor);
Image Shifted(const Image& face, int dx, int dy);
// Pressed-in look: the face sits lower, dimmer, with a golden rim.
Image Sunken(const Image& face);
// Normal, pointer over, pressed, disabled side by side.
Image ButtonStrip(const Image& face);
Image Row(const std::vector<Image>& frames);

} // namespace BAKE
