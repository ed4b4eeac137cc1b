#pragma once
#include "ST/core/JENUM.h"

// Test pictures are loaded as plain images.
inline constexpr QAL::JENUM::IMGTYPE kImg = QAL::JENUM::IMGTYPE_DEFAULT;
