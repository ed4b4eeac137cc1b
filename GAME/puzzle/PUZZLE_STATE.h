#pragma once
// What a saved puzzle file holds: the picture and how it was cut, the
// counters, and each piece's place, turn, group and pocket flag. Shapes are
// not kept: cutting is deterministic, so a resume cuts the picture again.
// Reading checks everything a damaged or hostile file could get wrong.
#include <string>
#include <vector>

namespace GAME {

struct PUZZLE_STATE {
    struct PIECE {
        float x = 0.0f, y = 0.0f;  // the centre; pocket coordinates in the pocket
        int rotation = 0;          // quarter turns, 0..3
        int group = 0;             // 0 = on its own
        bool inPocket = false;
    };

    // The most pieces along the short side a save may ask for, and the
    // most pieces in all: a larger cut would exhaust memory, not make a puzzle.
    static constexpr int MAX_SHORT_SIDE = 100;
    static constexpr int MAX_PIECES = 4000;

    std::string picture;       // ImgAdr: the picture inside its pack
    std::string thumbnail;     // ImgSmAdr
    std::string pack;          // ImgPkAdr: the pack's path under the game folder
    int shortSide = 0;         // Min
    int distortPercent = 0;    // distort
    int extraOption = 0;       // typeborder
    bool floating = false;     // fly
    bool pictureView = false;  // frame
    float timeSinceJoin = 0.0f;
    float playTime = 0.0f;
    int hintsUsed = 0;
    int joinsMade = 0;
    int score = 0;
    int speedSum = 0;
    int borderParts = 0;
    int joinsMissing = 0;
    bool rotation = false;
    bool pocketUsed = false;
    bool sortUsed = false;
    int quickJoins = 0;
    int frameSize = 0;
    int resolution = 0;
    int groupCounter = 0;
    std::vector<PIECE> pieces;  // by place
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
};

} // namespace GAME
