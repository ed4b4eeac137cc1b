#pragma once
// One piece on the table as it is drawn: the board's piece with a sprite
// of its texture, which follows the piece whenever it is drawn.
#include <memory>

#include "GAME/puzzle/BOARD_PIECE.h"
#include "GAME/puzzle/PIECE_OPT.h"
#include "ST/gfx/JSPRITE.h"

namespace GAME {

class PUZZLE_PIECES : public BOARD_PIECE {
public:
    std::unique_ptr<JSPRITE> sprite;

    PUZZLE_PIECES() = default;
    PUZZLE_PIECES(const PUZZLE_PIECES&) = delete;
    PUZZLE_PIECES& operator=(const PUZZLE_PIECES&) = delete;

    void InitPiece(const PIECE_OPT& opt);
    using BOARD_PIECE::Update;
    // One frame of the frame timer.
    void Update(bool borderOnly);

    void Render();
    void Render(float x, float y);
    void RenderHelp(float v);
    void RenderShadow();
    void RenderShadow(float x, float y);

private:
    void TrimToContent();
    void Follow();
    void DrawSprite(const float* at);
    void DrawHighlights(bool plain);
    void Highlight(float v);
    void DrawShadowAt(float x, float y);
};

} // namespace GAME
