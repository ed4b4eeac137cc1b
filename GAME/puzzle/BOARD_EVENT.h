#pragma once
// What the board tells its owner of a join: a join was booked (its points
// and the sound it makes), two pieces met (where, for the burst of glue),
// the picture is complete. The owner plays, shows and draws them.

namespace GAME {

struct BOARD_EVENT {
    enum KIND { SCORED, JOINED, WIN };
    enum SOUND { SOUND_NONE, SOUND_LO, SOUND_MI, SOUND_HI };

    KIND kind = SCORED;
    int points = 0;     // SCORED, JOINED
    SOUND sound = SOUND_NONE;  // SCORED
    int x = 0, y = 0;   // JOINED: between the two pieces
    int radius = 0;     // JOINED: how wide the burst spreads

    bool operator==(const BOARD_EVENT&) const = default;
};

} // namespace GAME
