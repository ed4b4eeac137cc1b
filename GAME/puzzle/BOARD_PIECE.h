#pragma once
// One piece as the rules see it: its place in the grid, where it lies and
// how it is turned, its group and flags, its outline for picking, and its
// small motions (flight, lift, quarter turn, fade). Nothing here draws.
#include <memory>

#include "GAME/puzzle/PIECE_OPT.h"
#include "GAME/puzzle/QALCUTVECTOR.h"
#include "ST/core/fPOINT.h"
#include "ST/core/iPOINT.h"

namespace GAME {

class BOARD_PIECE {
public:
    static constexpr float QUARTER = 1.5708f;

    int row = 0;
    int column = 0;
    int cellW = 0;
    int cellH = 0;
    int rotation = 0;      // quarter turns clockwise
    int group = 0;         // 0 = on its own
    bool selected = false;
    bool border = false;
    bool hover = false;    // cleared every frame by the upkeep
    int inPocket = 0;
    float lift = 0.0f;     // 0 on the table, 1 lifted
    int liftDir = 0;       // 1 rising, -1 falling
    float turn = 0.0f;     // progress of a quarter turn; 0 = none
    std::unique_ptr<QAL::QALCUTVECTOR> outline;  // relative to the centre
    bool glow = false;
    float alpha = 1.0f;
    float pivotX = 0.0f;
    float pivotY = 0.0f;
    float turnStartX = 0.0f;
    float turnStartY = 0.0f;
    int speedX = 0;        // pixels per second towards the destination
    int speedY = 0;
    bool locked = false;   // put home by quick place
    int destX = 0;
    int destY = 0;
    JST::fPOINT pos{0.0f, 0.0f};  // the centre on the screen
    float angle = 0.0f;           // radians; follows the turns

    BOARD_PIECE() = default;
    // A copy is the piece's state alone, with its own outline.
    BOARD_PIECE(const BOARD_PIECE& other);
    BOARD_PIECE& operator=(const BOARD_PIECE& other);
    ~BOARD_PIECE() = default;

    // Takes the outline over.
    void SetPoints(QAL::QALCUTVECTOR* points);
    // The state a new piece starts with; f (0.5..0.8) sets how fast it flies in.
    void Start(const PIECE_OPT& opt, float f);
    // True while the piece is lifting, turning, fading or flying.
    bool Update(bool borderOnly, float dt);
    void Move(float dx, float dy);
    void ChangeRot(float x, float y);
    void Rotation();
    void RotationPoint();
    void SetDestPoint(JST::iPOINT p);
    void SetPos(int x, int y);
    JST::fPOINT GetPos() const { return pos; }
    int GetPosX() const { return static_cast<int>(pos.x); }
    int GetPosY() const { return static_cast<int>(pos.y); }
    bool PieceInFrame(int x0, int y0, int x1, int y1) const;
    bool IsTurning() const { return turn > 0.0f; }

private:
    void TurnOutline(float a);
    void TurnOutlineQuarter();
    static void Fly(float& at, int dest, int& speed, float dt);
};

} // namespace GAME
