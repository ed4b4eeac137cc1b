#pragma once
// What a finished puzzle achieved, for the puzzle-complete window and the
// score board.
namespace GAME {

struct REG {
    enum {
        DAY = 0, MONTH = 1, YEAR = 2,
        HOURS = 3, MINUTES = 4, SECONDS = 5,
        PIECES = 6, SCORE = 7, SPEED_SUM = 8, HINTS = 9, ROTATION = 10,
        FIRST_TROPHY = 11,  // seven families, new level reached or 0
        COUNT = 18
    };
    int values[COUNT] = {};

    int& operator[](int i) { return values[i]; }
    int operator[](int i) const { return values[i]; }
};

} // namespace GAME
