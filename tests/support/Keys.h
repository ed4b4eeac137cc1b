#pragma once
// The keys tests press, by the numbers the game reads.
#include "ST/core/JENUM.h"

inline constexpr int VK_RETURN = QAL::JENUM::KEY_ENTER;
inline constexpr int VK_ESCAPE = QAL::JENUM::KEY_ESCAPE;
inline constexpr int VK_CONTROL = QAL::JENUM::KEY_CONTROL;
inline constexpr int VK_Q = QAL::JENUM::KEY_Q;
