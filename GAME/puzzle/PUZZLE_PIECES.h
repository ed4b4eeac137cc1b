#pragma once
// One piece on the table as it is drawn: a sprite of the piece's texture
// that shows the board's piece where the board has it, whenever it is
// drawn. The board's piece is the state; this only reads it.
#include <memory>

#include "GAME/puzzle/BOARD_PIECE.h"
#include "ST/gfx/JSPRITE.h"

namespace GAME {

class PUZZLE_PIECES {
public:
    std::unique_ptr<JSPRITE> sprite;

    // Shows `shown`, which must outlive it: the engine makes both at the cut.
    explicit PUZZLE_PIECES(const BOARD_PIECE& shown) : shown(&shown) {}
    PUZZLE_PIECES(const PUZZLE_PIECES&) = delete;
    PUZZLE_PIECES& operator=(const PUZZLE_PIECES&) = delete;

    // The sprite of the piece's texture, cut down to the texels that show.
    void InitPiece(unsigned long texture);
    const BOARD_PIECE& Shown() const { return *shown; }

    void Render();
    void Render(float x, float y);
    void RenderHelp(float v);
    void RenderShadow();
    void RenderShadow(float x, float y);

private:
    const BOARD_PIECE* shown;

    void TrimToContent();
    void Follow();
    void DrawSprite(const float* at);
    void DrawHighlights(bool plain);
    void Highlight(float v);
    void DrawShadowAt(float x, float y);
};

} // namespace GAME
