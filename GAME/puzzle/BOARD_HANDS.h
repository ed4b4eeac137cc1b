#pragma once
// What the player's hands hold on the board: the piece, group or selection
// in hand, the rubber band being drawn, and where the last press began;
// with what the hands see of the pocket and what a press, a drop or a
// turn did, for the play field to play and show.
#include "ST/core/fPOINT.h"
#include "ST/core/iPOINT.h"

namespace GAME {

// The pocket as the hands see it: whether there is one and it is open or
// sliding, how far it has slid out (added to where its pieces lie) and its
// size.
struct POCKET_SIGHT {
    bool present = false;
    bool open = false;
    bool sliding = false;
    JST::fPOINT slide{0.0f, 0.0f};
    JST::iPOINT size{0, 0};
};

struct BOARD_HANDS {
    // What one move of the hands did.
    struct DID {
        enum SOUND { SILENT, PICK_UP, PUT, TURN, CANNOT_TURN };
        SOUND sound = SILENT;
        bool hintEnded = false;  // the hint was put away: its tool comes up
        bool helpDue = false;    // nothing taken: the pocket's help is due first

        bool operator==(const DID&) const = default;
    };

    int held = 0;                 // 1-based drawing-order position; 0 = none
    JST::iPOINT lastMouse{0, 0};  // where the held piece was last moved to
    int bandX0 = 0, bandY0 = 0, bandX1 = 0, bandY1 = 0;
    bool selecting = false;       // the rubber band is out
    bool bandInPocket = false;    // the last press began over the pocket
};

} // namespace GAME
