#pragma once
// How a won puzzle raises the player's lifetime totals and trophy levels.
// Four families follow their lifetime total both ways (a threshold raised
// in the configuration can take a level back); endurance and sage count
// one game and only ever rise; lord is a single award.
#include <cstdint>

#include "GAME/puzzle/REG.h"
#include "GAME/puzzle/WIN_FIGURES.h"

namespace GAME {

struct PUZZLE_PLAYER_PROFILE;

class TROPHY_RULES {
public:
    enum FAMILY { COLLECTOR, JIGSAW_MASTER, ENDURANCE, MEDITATION, INCONSTANCY, SAGE, LORD, FAMILIES };
    // Pieces above this earn the lord trophy, when won without help.
    static constexpr int LORD_PIECES = 199;

    // What one won game brings.
    using GAME_FIGURES = WIN_FIGURES;

    // The number of thresholds value reaches: 0 .. count.
    static int LevelOf(int64_t value, const int* thresholds, int count);
    // The configured thresholds of a levelled family, lowest first; none for lord.
    struct THRESHOLDS {
        int values[6] = {};
        int count = 0;
    };
    static THRESHOLDS Thresholds(int family);
    // The highest level a family has (1 for lord); 0 for no family.
    static int LastLevel(int family);
    // Adds the game to the totals, works out every family's level, stores
    // the changed ones and writes each changed level into the record's
    // trophy entries (which start at 0).
    static void Award(PUZZLE_PLAYER_PROFILE& player, const GAME_FIGURES& game, REG& record);

private:
    static int32_t AddCapped(int32_t total, int64_t more);
};

} // namespace GAME
