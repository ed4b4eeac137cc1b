#pragma once
// Small helpers the settings, player and resolution windows share.
#include "ST/core/JENUM.h"
#include "ST/core/ST_APP.h"
#include "ST/core/ST_INPUT.h"
#include "ST/gfx/JSPRITE.h"

namespace GAME {

// A string-table text that may be missing.
inline const char* TextOr(const char* s) { return s != nullptr ? s : ""; }

// The drawn quad's size; a four-frame button's width is its whole strip.
inline int QuadW(const JSPRITE& s) { return static_cast<int>(s.quad.v[2].x); }
inline int QuadH(const JSPRITE& s) { return static_cast<int>(s.quad.v[2].y); }

// A key counts only in the frame in which it went down.
inline bool KeyWentDown(int vk) { return QAL::App()->GetInput()->Key(vk) == 1; }

inline JST::iPOINT ScreenMiddle() { return QAL::App()->middle; }

} // namespace GAME
