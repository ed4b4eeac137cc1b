// Cutting the picture: the layout's edges drawn into the cut mask, and a
// texture for every piece copied out of the picture through it.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "GAME/puzzle/GAMETOOLS.h"
#include "GAME/puzzle/GRID_PREVIEW.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"
#include "ST/app/Globals.h"
#include "ST/app/ST_GAME.h"
#include "ST/core/ST_RANDOM.h"
#include "ST/core/Trace.h"

namespace GAME {

void PUZZLE_PIECES_SYSTEM::GridSize(int w, int h, int& cols, int& rws, int& cw, int& ch) const
{
    CUT_LAYOUT::GridSize(w, h, pieceCount, cols, rws, cw, ch);
}

void PUZZLE_PIECES_SYSTEM::InitPuzzleEar(JST::iPOINT* ear)
{
    CUT_LAYOUT::InitPuzzleEar(ear);
}

void PUZZLE_PIECES_SYSTEM::ChangeCoordFromVector(int x0, int y0, int x1, int y1, JST::iPOINT* ear, bool flip)
{
    CUT_LAYOUT::ChangeCoordFromVector(x0, y0, x1, y1, ear, flip);
}

void PUZZLE_PIECES_SYSTEM::DrawGrid(unsigned long color, int mode, unsigned long texture)
{
    QAL::QALGFX& gfx = Game->gfx;
    if (texture == 0) {
        texture = gridTexture;
        GAMETOOLS::PillAll(0x00FFFFFF, gridTexture);
    }
    const JST::iPOINT size = picture ? gfx.GetTextureWH(picture->GetTexture()) : JST::iPOINT{-1, -1};
    if (size.x <= 0 || size.y <= 0 || texture == 0)
        return;
    layout = CUT_LAYOUT::Make(size.x, size.y, pieceCount, distortion);
    columns = layout.columns;
    rows = layout.rows;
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
    QAL::QALGFX& gfx = Game->gfx;
    uint32_t* t = gfx.TextureLock(gridTexture);
    if (t == nullptr)
        return;
    const JST::iPOINT size = gfx.GetTextureWH(gridTexture);
    GRID_PREVIEW::Widen(t, size, static_cast<uint32_t>(colorKey));
    gfx.TextureUnlock(gridTexture);
}

void PUZZLE_PIECES_SYSTEM::RequestGrid(unsigned long color)
{
    const JST::iPOINT size = picture ? Game->gfx.GetTextureWH(picture->GetTexture()) : JST::iPOINT{-1, -1};
    gridPreview.Request(size, pieceCount, distortion, static_cast<uint32_t>(color));
}

bool PUZZLE_PIECES_SYSTEM::TakeGrid()
{
    std::optional<GRID_PREVIEW::RESULT> r = gridPreview.Take();
    // A grid under way is looked for in every frame until it is shown.
    if (gridPreview.Busy())
        Game->RequestFrame();
    if (!r || r->texels.empty())
        return false;
    QAL::QALGFX& gfx = Game->gfx;
    const JST::iPOINT size = gfx.GetTextureWH(gridTexture);
    if (static_cast<size_t>(size.x) * static_cast<size_t>(size.y) != r->texels.size())
        return false;
    layout = std::move(r->layout);
    columns = layout.columns;
    rows = layout.rows;
    if (uint32_t* texels = gfx.TextureLock(gridTexture)) {
        std::copy(r->texels.begin(), r->texels.end(), texels);
        gfx.TextureUnlock(gridTexture);
    }
    return true;
}

void PUZZLE_PIECES_SYSTEM::Narezator()
{
    QAL::Trace("narezator ");
    QAL::QALGFX& gfx = Game->gfx;
    board.Clear();
    Game->random.Seed(0.0f);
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
    const CUT_LAYOUT& l = layout;
    for (int r = 0; r < l.rows && copy != 0; ++r) {
        for (int c = 0; c < l.columns; ++c) {
            const JST::iPOINT seed = l.Seed(c, r);
            PIECE_OPT opt;
            opt.texture = CutGrid(seed.x, seed.y, copy, l.pieceW, l.pieceH, l.cellW, l.cellH, c, r);
            opt.column = c;
            opt.row = r;
            opt.cellW = l.cellW;
            opt.cellH = l.cellH;
            opt.border = l.Border(c, r);
            opt.rotation = rotationAllowed ? Game->random.GetRandomI(0, 3, 0) : 0;
            ScatterPiece(opt);
            auto* outline = new QAL::QALCUTVECTOR;
            GAMETOOLS::IpointToCutVector(l.Outline(c, r), outline, OUTLINE_POINTS);
            auto piece = std::make_unique<PUZZLE_PIECES>();
            piece->SetPoints(outline);
            piece->InitPiece(opt);
            board.Add(std::move(piece));
        }
    }
    if (copy != 0)
        gfx.TextureFree(copy);
    ResetRegistr();
    CompleteVectorBorder();
    waveStep = 0.8f / static_cast<float>(std::max(columns + rows - 2, 1));
    flashCount = 12;
}

// A resting place on the table, and a start outside the screen.
void PUZZLE_PIECES_SYSTEM::ScatterPiece(PIECE_OPT& opt)
{
    QAL::ST_RANDOM& random = Game->random;
    const int x0 = left + opt.cellW / 2;
    const int y0 = top + opt.cellH / 2;
    opt.scatterX = random.GetRandomI(x0, std::max(x0, right - opt.cellW / 2), 0);
    opt.scatterY = random.GetRandomI(y0, std::max(y0, bottom - opt.cellH / 2), 0);
    const int cx = Game->GetScreenWidth() / 2;
    const int cy = Game->GetScreenHeight() / 2;
    const float radius = static_cast<float>(std::max(cx, cy) + 200);
    const float a = random.GetRandomF(0.0f, 6.2831855f, 0);
    opt.startX = cx + static_cast<int>(std::cos(a) * radius);
    opt.startY = cy + static_cast<int>(std::sin(a) * radius);
}

unsigned long PUZZLE_PIECES_SYSTEM::CutGrid(int seedX, int seedY, unsigned long pictureCopy, int width, int height,
                                            int cw, int ch, int column, int row)
{
    QAL::QALGFX& gfx = Game->gfx;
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
