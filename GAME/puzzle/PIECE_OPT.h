#pragma once

namespace GAME {

// What the cutter hands to each new piece.
struct PIECE_OPT {
    unsigned long texture = 0;
    int column = 0;
    int row = 0;
    int scatterX = 0;  // where it comes to rest on the table
    int scatterY = 0;
    int cellW = 0;
    int cellH = 0;
    int startX = 0;    // where it waits before flying in
    int startY = 0;
    int rotation = 0;  // quarter turns clockwise, 0 to 3
    bool border = false;
};

} // namespace GAME
