#pragma once
// The colours of the test sliders' strip: start arrow, track, end arrow, knob.
#include <cstdint>

inline constexpr uint32_t kStart = 0xFFFF0000, kTrack = 0xFF00FF00, kEnd = 0xFF0000FF, kKnob = 0xFFFFFFFF;
