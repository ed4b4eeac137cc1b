#pragma once
// The joining rules on a board: when a dropped piece meets a grid neighbour
// at the right distance, on the right side for its turn and aligned within
// a few pixels, it snaps against it, their groups merge under a fresh
// number, and the join is booked: counters, points, sound. Made for one
// call; the board keeps all the state.
#include "GAME/puzzle/BOARD_EVENT.h"
#include "ST/core/iPOINT.h"

namespace GAME {

class BOARD_PIECE;
class PUZZLE_BOARD;

class BOARD_JOINS {
public:
    static constexpr int REACH = 9;  // pixels of slack in a join

    explicit BOARD_JOINS(PUZZLE_BOARD& board) : b(board) {}

    // a is the moving piece, n the candidate; both drawing-order positions.
    static bool RadiusTest(const PUZZLE_BOARD& b, int a, int n);
    static int TestTwo(const PUZZLE_BOARD& b, int a, int n);
    static bool GlueTest(const PUZZLE_BOARD& b, int a, int n);
    void GlueTwo(int a, int n);
    void Campai(int a, int n);
    bool Banzai(int index);
    void GlueNstr(int index);
    int CalculateRegistr(int a, int n);
    void CheckRegistr(int group1, int group2, bool flag);
    bool TestFastCollector(int index, JST::iPOINT corner);
    void DisablePieces(int index);

private:
    PUZZLE_BOARD& b;

    bool Valid(int index) const;
    void BookSizes(const BOARD_PIECE& p, const BOARD_PIECE& q);
    void BookFrame(const BOARD_PIECE& p, const BOARD_PIECE& q);
    void BookWin();
    BOARD_EVENT::SOUND JoinSound() const;
};

} // namespace GAME
