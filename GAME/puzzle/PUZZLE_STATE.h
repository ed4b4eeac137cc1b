#pragma once
// What a saved puzzle file holds: the picture and how it was cut, and the
// board's state (BOARD_STATE): the counters, and each piece's place, turn,
// group and pocket flag. Shapes are
// not kept: cutting is deterministic, so a resume cuts the picture again.
// Reading checks everything a damaged or hostile file could get wrong.
#include <string>
#include <vector>

#include "GAME/puzzle/BOARD_STATE.h"

namespace GAME {

struct PUZZLE_STATE : BOARD_STATE {

    // The most pieces along the short side a save may ask for, and the
    // most pieces in all: a larger cut would exhaust memory, not make a puzzle.
    static constexpr int MAX_SHORT_SIDE = 100;
    static constexpr int MAX_PIECES = 4000;
    // A join is worth at most this much speed: two over the shortest time
    // between two joins, one millisecond (the clock's step).
    static constexpr int MOST_SPEED = 2000;
    // Seconds of play (about 31 years), and a count no cut bounds (hints).
    static constexpr float MOST_SECONDS = 1.0e9f;
    static constexpr int MOST_COUNT = 1000000000;

    std::string picture;       // ImgAdr: the picture inside its pack
    std::string thumbnail;     // ImgSmAdr
    std::string pack;          // ImgPkAdr: the pack's path under the game folder
    int shortSide = 0;         // Min
    int distortPercent = 0;    // distort
    int extraOption = 0;       // typeborder
    bool floating = false;     // fly
    bool pictureView = false;  // frame
    bool rotation = false;
    int resolution = 0;
    // The recovery file only: the save ("N.pzl" beside it) that the puzzle
    // was resumed from, empty for one never saved. As read, it is outside
    // input: whoever follows it checks it first.
    std::string continues;

    // The file's text, as the game writes it.
    std::string Xml() const;
    // False with the reason when the file cannot be read or is not a save
    // the game can resume; the state is then unspecified.
    bool Read(const std::string& path, std::string& why);

    // A path inside a pack or under the game folder: relative, no "..",
    // no backslash, no control characters.
    static bool SafeRelative(const std::string& path);

    // The counters brought into what a cut of `cut` pieces (at least 4)
    // can give them: joins made 0 .. cut-1, joins missing 1 .. cut, quick
    // joins 0 .. cut-1, group numbers and the group counter 0 .. cut (the
    // pieces' groups numbered afresh when one is beyond), border parts
    // 0 .. 2*cut, frame size 0 .. cut, speed sum 0 .. MOST_SPEED*(cut-1),
    // score 0 .. MostScore(cut), hints 0 .. MOST_COUNT, distortion
    // 0 .. 100 %, times 0 .. MOST_SECONDS (a time since the last join
    // below the clock's step counts as one step). Reading does this for
    // the largest cut; a resume does it again for the cut it made.
    void KeepInRange(int cut);
    // Every join's points at their most, and the win's: never beyond INT32_MAX.
    static int MostScore(int cut);
};

} // namespace GAME
