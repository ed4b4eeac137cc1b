#pragma once
// The piece both piece tests start from: place (1, 2) of 10 px cells, flying
// in from the left, with a square outline and one tab point.
#include "GAME/puzzle/PIECE_OPT.h"
#include "GAME/puzzle/QALCUTVECTOR.h"

inline GAME::PIECE_OPT TestPieceOptions()
{
    GAME::PIECE_OPT opt;
    opt.column = 1;
    opt.row = 2;
    opt.cellW = opt.cellH = 10;
    opt.scatterX = 30;
    opt.scatterY = 30;
    opt.startX = -200;
    opt.startY = 30;
    return opt;
}

// Owned by the piece it is given to.
inline QAL::QALCUTVECTOR* TestPieceOutline()
{
    auto* outline = new QAL::QALCUTVECTOR;
    outline->Add(0, -5, -5);
    outline->Add(1, 5, -5);
    outline->Add(2, 5, 5);
    outline->Add(3, -5, 5);
    outline->Add(4, 7, 1);
    return outline;
}
