#pragma once
// One piece on the table: its sprite, its place in the grid, its outline for
// picking, and its small animations (flight, lift, quarter turn, fade).
#include <memory>

#include "GAME/puzzle/PIECE_OPT.h"
#include "GAME/puzzle/QALCUTVECTOR.h"
#include "ST/gfx/JSPRITE.h"
#include "ST/core/fPOINT.h"
#include "ST/core/iPOINT.h"

namespace GAME {

class PUZZLE_PIECES {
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
    bool hover = false;    // cleared every frame by the play field
    int inPocket = 0;
    float lift = 0.0f;     // 0 on the table, 1 lifted
    int liftDir = 0;       // 1 rising, -1 falling
    float turn = 0.0f;     // progress of a quarter turn; 0 = none
    std::unique_ptr<QAL::QALCUTVECTOR> outline;  // relative to the sprite centre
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
    std::unique_ptr<JSPRITE> sprite;

    PUZZLE_PIECES() = default;
    PUZZLE_PIECES(const PUZZLE_PIECES&) = delete;
    PUZZLE_PIECES& operator=(const PUZZLE_PIECES&) = delete;

    void InitPiece(const PIECE_OPT& opt);
    // Takes the outline over.
    void SetPoints(QAL::QALCUTVECTOR* points);
    void Update(bool borderOnly);
    void Move(float dx, float dy);
    void ChangeRot(float x, float y);
    void Rotation();
    void RotationPoint();
    void SetDestPoint(JST::iPOINT p);
    void SetPos(int x, int y);
    JST::fPOINT GetPos() const;
    int GetPosX() const;
    int GetPosY() const;
    bool PieceInFrame(int x0, int y0, int x1, int y1) const;
    bool IsTurning() const { return turn > 0.0f; }

    void Render();
    void Render(float x, float y);
    void RenderHelp(float v);
    void RenderShadow();
    void RenderShadow(float x, float y);

private:
    void TrimToContent();
    void TurnOutline(float angle);
    void TurnOutlineQuarter();
    void Fly(float& pos, int dest, int& speed, float dt);
    void DrawSprite(const float* at);
    void DrawHighlights(bool plain);
    void DrawShadowAt(float x, float y);
};

} // namespace GAME
