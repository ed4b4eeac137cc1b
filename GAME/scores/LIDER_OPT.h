#pragma once
// One row of the leaderboard.
#include <string>

namespace GAME {

struct LIDER_OPT {
    std::string name;
    int score = 0;
};

} // namespace GAME
