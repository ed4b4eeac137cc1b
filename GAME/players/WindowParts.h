#pragma once
// Small helpers the settings, player and resolution windows share.
#include <memory>

#include "GAME/context/CONTEXT.h"
#include "ST/app/ST_GAME.h"
#include "ST/core/JENUM.h"
#include "ST/core/ST_APP.h"
#include "ST/core/ST_INPUT.h"
#include "ST/gfx/JSPRITE.h"
#include "ST/widgets/JSLIDER_E.h"

namespace GAME {

// A string-table text that may be missing.
inline const char* TextOr(const char* s) { return s != nullptr ? s : ""; }

// The drawn quad's size; a four-frame button's width is its whole strip.
inline int QuadW(const JSPRITE& s) { return static_cast<int>(s.quad.v[2].x); }
inline int QuadH(const JSPRITE& s) { return static_cast<int>(s.quad.v[2].y); }

// A key counts only in the frame in which it went down.
inline bool KeyWentDown(int vk) { return QAL::TheGame()->GetInput()->Key(vk) == 1; }

inline JST::iPOINT ScreenMiddle() { return QAL::TheGame()->middle; }

// Music and sound volumes are shown and set in whole percent.
inline std::unique_ptr<QAL::JSLIDER_E> VolumeSlider(float length)
{
    auto s =
        std::make_unique<QAL::JSLIDER_E>(Ctx().res.chPTNS_GM_SLIDER, Ctx().res.chBUTTONMINUS, Ctx().res.chBUTTONPLUS);
    s->SetMin(0);
    s->SetMax(100);
    s->SetTotalSize(length);
    return s;
}

inline int VolumePercent(float volume) { return static_cast<int>(volume * 100.0f + 0.5f); }

} // namespace GAME
