#pragma once
// What the play panel's tools do to a board: the hint's search for two
// loose pieces that fit, and sorting the loose pieces into the quarters of
// the table. Made for one call; the board keeps all the state.
#include "ST/core/iPOINT.h"

namespace QAL {
class ST_RANDOM;
}

namespace GAME {

class BOARD_PIECE;
class PUZZLE_BOARD;

class BOARD_TOOLS {
public:
    enum HINT {
        HINT_NOTHING_LEFT,  // no pieces, or the picture is complete: no search
        HINT_FOUND,         // two pieces that fit now glow, at the front
        HINT_NONE_FOUND,    // searched, nothing glows
    };

    explicit BOARD_TOOLS(PUZZLE_BOARD& board) : b(board) {}

    // pocketOpen: pieces in the pocket are within reach.
    HINT Hint(QAL::ST_RANDOM& random, bool pocketOpen);
    // centre: the middle of the screen, where the quarters meet.
    void Sort(QAL::ST_RANDOM& random, JST::iPOINT centre);

private:
    PUZZLE_BOARD& b;

    bool ShownInMode(const BOARD_PIECE& p) const;
    static bool Reachable(const BOARD_PIECE& p, bool pocketOpen);
    void HintToFront(BOARD_PIECE& p);
    BOARD_PIECE* HintPartner(const BOARD_PIECE& first, bool pocketOpen) const;
};

} // namespace GAME
