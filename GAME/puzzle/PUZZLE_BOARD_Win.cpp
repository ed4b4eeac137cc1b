// What the board says of a won puzzle: the record the complete window and
// the score board show, and the figures the trophies are counted from.
#include "GAME/puzzle/PUZZLE_BOARD.h"

namespace GAME {

WIN_FIGURES PUZZLE_BOARD::Figures() const
{
    WIN_FIGURES f;
    f.frameSize = frameSize;
    f.pieces = columns * rows;
    f.score = score;
    f.playTime = playTime;
    f.quickJoins = quickJoins;
    f.pocketUsed = pocketUsed;
    f.hintUsed = hintsUsed > 0;
    f.sortUsed = sortUsed;
    return f;
}

REG PUZZLE_BOARD::Record(const std::tm& day, bool rotation) const
{
    REG r;
    r[REG::DAY] = day.tm_mday;
    r[REG::MONTH] = day.tm_mon + 1;
    r[REG::YEAR] = day.tm_year + 1900;
    const int seconds = static_cast<int>(WIN_FIGURES::WholeSeconds(playTime));
    r[REG::HOURS] = seconds / 3600;
    r[REG::MINUTES] = seconds / 60 % 60;
    r[REG::SECONDS] = seconds % 60;
    r[REG::PIECES] = columns * rows;
    r[REG::SCORE] = score;
    r[REG::SPEED_SUM] = speedSum;
    r[REG::HINTS] = hintsUsed;
    r[REG::ROTATION] = rotation ? 1 : 0;
    return r;
}

} // namespace GAME
