// Cutting the picture: the layout's edges drawn into the cut mask, and a
// texture for every piece copied out of the picture through it.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "GAME/puzzle/GAMETOOLS.h"
#include "GAME/puzzle/GRID_PREVIEW.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"
#include "ST/app/ST_GAME.h"
#include "ST/core/ST_RANDOM.h"
#include "ST/core/Trace.h"

namespace GAME {

void PUZZLE_PIECES_SYSTEM::DrawGrid(unsigned long color, int mode, unsigned long texture)
{
    QAL::QALGFX& gfx = QAL::TheGame()->gfx;
    if (texture == 0) {
        texture = gridTexture;
        GAMETOOLS::PillAll(0x00FFFFFF, gridTexture);
    }
    const JST::iPOINT size = picture ? gfx.GetTextureWH(picture->GetTexture()) : JST::iPOINT{-1, -1};
    if (size.x <= 0 || size.y <= 0 || texture == 0)
        return;
    layout = CUT_LAYOUT::Make(size.x, size.y, pieceCount, distortion);
    board.columns = layout.columns;
    board.rows = layout.rows;
    if (uint32_t* texels = gfx.TextureLock(texture)) {
        if (gfx.GetTextureWH(texture) == size)
            GRID_PREVIEW::DrawEdges(layout, texels, size, static_cast<uint32_t>(color), pieceCount);
        gfx.TextureUnlock(texture);
    }
    if (mode == 1)
        DrawGrid3px(color);
}

// The preview lines get a half-transparent texel on each side.
void PUZZLE_PIECES_SYSTEM::DrawGrid3px(unsigned long colorKey)
{
    QAL::QALGFX& gfx = QAL::TheGame()->gfx;
    uint32_t* t = gfx.TextureLock(gridTexture);
    if (t == nullptr)
        return;
    const JST::iPOINT size = gfx.GetTextureWH(gridTexture);
    GRID_PREVIEW::Widen(t, size, static_cast<uint32_t>(colorKey));
    gfx.TextureUnlock(gridTexture);
}

void PUZZLE_PIECES_SYSTEM::RequestGrid(unsigned long color)
{
    const JST::iPOINT size = picture ? QAL::TheGame()->gfx.GetTextureWH(picture->GetTexture()) : JST::iPOINT{-1, -1};
    gridPreview.Request(size, pieceCount, distortion, static_cast<uint32_t>(color));
}

bool PUZZLE_PIECES_SYSTEM::TakeGrid()
{
    std::optional<GRID_PREVIEW::RESULT> r = gridPreview.Take();
    // A grid under way is looked for in every frame until it is shown.
    if (gridPreview.Busy())
        QAL::TheGame()->RequestFrame();
    if (!r || r->texels.empty())
        return false;
    QAL::QALGFX& gfx = QAL::TheGame()->gfx;
    const JST::iPOINT size = gfx.GetTextureWH(gridTexture);
    if (static_cast<size_t>(size.x) * static_cast<size_t>(size.y) != r->texels.size())
        return false;
    layout = std::move(r->layout);
    board.columns = layout.columns;
    board.rows = layout.rows;
    if (uint32_t* texels = gfx.TextureLock(gridTexture)) {
        std::copy(r->texels.begin(), r->texels.end(), texels);
        gfx.TextureUnlock(gridTexture);
    }
    return true;
}

void PUZZLE_PIECES_SYSTEM::Narezator()
{
    QAL::Trace("narezator ");
    QAL::QALGFX& gfx = QAL::TheGame()->gfx;
    drawn.clear();
    board.Clear();
    QAL::TheGame()->random.Seed(0.0f);
    const unsigned long source = picture ? picture->GetTexture() : 0;
    const JST::iPOINT size = gfx.GetTextureWH(source);
    const unsigned long copy = size.x > 0 && size.y > 0 ? gfx.TextureCreate(size.x, size.y) : 0;
    {
        const uint32_t* from = gfx.TextureLock(source);
        uint32_t* to = gfx.TextureLock(copy);
        if (from != nullptr && to != nullptr)
            std::memcpy(to, from, static_cast<size_t>(size.x) * size.y * sizeof(uint32_t));
        if (to != nullptr)
            gfx.TextureUnlock(copy);
    }
    GAMETOOLS::PillAll(0xFFFFFFFF, gridTexture);
    DrawGrid(0x00FFFFFF, 0, gridTexture);
    extraOption = 0;
    // The board lays the pieces out; each gets its texture, then play scatters them.
    if (copy != 0)
        board.Lay(layout);
    const CUT_LAYOUT& l = layout;
    for (BOARD_PIECE* piece : board.pieces) {
        const int c = piece->column, r = piece->row;
        const JST::iPOINT seed = l.Seed(c, r);
        drawn.push_back(std::make_unique<PUZZLE_PIECES>(*piece));
        drawn.back()->InitPiece(CutGrid(seed.x, seed.y, copy, l.pieceW, l.pieceH, l.cellW, l.cellH, c, r));
    }
    board.Scatter(QAL::TheGame()->random, rotationAllowed,
                  {QAL::TheGame()->GetScreenWidth(), QAL::TheGame()->GetScreenHeight()});
    if (copy != 0)
        gfx.TextureFree(copy);
    ResetRegistr();
    board.CompleteVectorBorder();
    waveStep = 0.8f / static_cast<float>(std::max(board.columns + board.rows - 2, 1));
    flashCount = 12;
}

unsigned long PUZZLE_PIECES_SYSTEM::CutGrid(int seedX, int seedY, unsigned long pictureCopy, int width, int height,
                                            int cw, int ch, int column, int row)
{
    QAL::QALGFX& gfx = QAL::TheGame()->gfx;
    const unsigned long texture = gfx.TextureCreate(width + 1, height + 1);
    if (texture == 0)
        return 0;
    GAMETOOLS::CopyPiece(seedX, seedY, pictureCopy, texture, gridTexture, {width, height}, cw * column + cw / 2,
                         ch * row + ch / 2);
    DrawBeauty(texture, {width + 1, height + 1});
    SmoothAlpha(texture);
    return texture;
}

} // namespace GAME
