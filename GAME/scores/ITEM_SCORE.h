#pragma once
// One row of the score board: its number, the picture's thumbnail on a
// white mount, and the game's score, pieces and time.
#include "GAME/puzzle/REG.h"
#include "ST/gfx/JFONT.h"
#include "ST/gfx/JSPRITE.h"
#include "ST/gfx/STO.h"

namespace GAME {

class ITEM_SCORE : public JST::STO {
public:
    static constexpr int THUMB = 130;  // the thumbnail's longer side

    float x = 0.0f, y = 0.0f;       // only x is used when drawing
    JSPRITE* thumbnail = nullptr;   // not owned: the board's, shared by every row of the picture
    REG record;                     // only score, pieces, minutes and seconds are set
    QAL::JFONT* font = nullptr;     // not owned
    int number = 0;                 // 1-based

    ITEM_SCORE(JSPRITE* thumbnail, const REG& record, QAL::JFONT* font);

    using JST::STO::Render;
    // Drawn about (x, y).
    int Render(int y) override;
    // The scale that fits the thumbnail into THUMB x THUMB, keeping its shape.
    float ThumbScale() const;
};

} // namespace GAME
