#pragma once
// The board's part of a saved puzzle: its counters and each piece's place,
// turn, group and pocket flag. The save file (PUZZLE_STATE) adds the picture
// and the cut's options, and reads and writes it all.
#include <vector>

namespace GAME {

struct BOARD_STATE {
    struct PIECE {
        float x = 0.0f, y = 0.0f;  // the centre; pocket coordinates in the pocket
        int rotation = 0;          // quarter turns, 0..3
        int group = 0;             // 0 = on its own
        bool inPocket = false;
    };

    float timeSinceJoin = 0.0f;
    float playTime = 0.0f;
    int hintsUsed = 0;
    int joinsMade = 0;
    int score = 0;
    int speedSum = 0;
    int borderParts = 0;
    int joinsMissing = 0;
    bool pocketUsed = false;
    bool sortUsed = false;
    int quickJoins = 0;
    int frameSize = 0;
    int groupCounter = 0;
    std::vector<PIECE> pieces;  // by place
};

} // namespace GAME
