#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "GAME/shared/SharedArt.h"
#include "GAME/context/CONTEXT.h"
#include "ST/app/ST_GAME.h"
#include "ST/core/Trace.h"
#include "ST/files/iFile.h"
#include "ST/files/PACK_SCOPE.h"
#include "ST/files/PackPasswords.h"

namespace GAME {

PUZZLE_PIECES_SYSTEM::PUZZLE_PIECES_SYSTEM() : scoreView(big)
{
    SetClip(QAL::TheGame()->GetScreenWidth(), QAL::TheGame()->GetScreenHeight());
    MakePlayField();
}

PUZZLE_PIECES_SYSTEM::~PUZZLE_PIECES_SYSTEM()
{
    FreePlayField();
}

void PUZZLE_PIECES_SYSTEM::Init(const char* path, char* pack, char* password, int count, int availableHeight,
                                bool rotation, float distort, int extra)
{
    QAL::Trace("PIECE SYSTEM    Init");
    picturePath = path != nullptr ? path : "";
    QAL::Trace("===================== " + picturePath);
    SetOptions(count, distort, rotation, extra);
    packName = pack != nullptr ? pack : "";
    {
        const QAL::PACK_SCOPE source(pack, password);
        picture = std::make_unique<JSPRITE>(picturePath.c_str(), 0);
    }
    QAL::QALGFX& gfx = QAL::TheGame()->gfx;
    // A picture that failed to load stays empty: there is nothing to cut.
    if (picture->GetTexture() == gfx.GetDefaultTexture()) {
        picture->SetTexture(0);
        picture->size = picture->texSize = {0, 0};
    }
    const JST::iPOINT size = gfx.GetTextureWH(picture->GetTexture());
    gridTexture = size.x > 0 && size.y > 0 ? gfx.TextureCreate(size.x, size.y) : 0;
    grid = gridTexture != 0 ? std::make_unique<JSPRITE>(gridTexture) : std::make_unique<JSPRITE>();
    // Line for line over the picture.
    grid->SetTexelCoord(0.0f, 0.0f, 1.0f, 1.0f);
    PlaceSprites(availableHeight);
    {
        QAL::PACK_SCOPE level(Ctx().res.C_NAME_PACK_LEVEL, C_PAS_LEVEL);
        litleFrame = std::make_unique<FLUING_FRAME>(size.x, size.y);
    }
    litleFrame->SetPos(50, 50);
    litleFrame->SetSize(2);
    ResetRegistr();
    QAL::Trace("PIECE SYSTEM    Init compleate");
}

void PUZZLE_PIECES_SYSTEM::SetOptions(int count, float distort, bool rotation, int extra)
{
    pieceCount = count;
    distortion = distort;
    rotationAllowed = rotation;
    extraOption = extra;
}

void PUZZLE_PIECES_SYSTEM::SetSize(float sx, float sy)
{
    if (picture)
        picture->SetSize(sx, sy);
    if (grid)
        grid->SetSize(sx, sy);
}

void PUZZLE_PIECES_SYSTEM::SetSmImg(const char* path)
{
    smallPicturePath = path != nullptr ? path : "";
}

// In play the pieces on the table come along to the new screen.
void PUZZLE_PIECES_SYSTEM::SetClip(int width, int height)
{
    if (stage == STAGE_PLAY)
        board.Refit(width, height);
    else
        board.SetClip(width, height);
}

// A picture taller than the available height less a 5 % margin top and
// bottom is scaled down to fit; both sprites are centred in that height.
void PUZZLE_PIECES_SYSTEM::PlaceSprites(int availableHeight)
{
    if (!picture || !grid)
        return;
    const int screenH = QAL::TheGame()->GetScreenHeight();
    const int a = availableHeight != 0 ? availableHeight : screenH;
    const int m = a - static_cast<int>(static_cast<float>(screenH) * 0.05f) * 2;
    const int h = picture->size.y;
    if (h > 0 && m < h) {
        const float s = static_cast<float>(m) * 100.0f / static_cast<float>(h) / 100.0f;
        SetSize(s, s);
    }
    const JST::fPOINT centre{static_cast<float>(QAL::TheGame()->GetScreenWidth() / 2), static_cast<float>(a / 2)};
    picture->pos = centre;
    grid->pos = centre;
}

void PUZZLE_PIECES_SYSTEM::Reset(int height)
{
    QAL::Trace("Piece system reset ...");
    if (stage < STAGE_CUT) {
        QAL::Trace(" state<3 ");
        PlaceSprites(height);
    } else if (stage == STAGE_PLAY) {
        QAL::Trace(" state=4 ");
        // In play the picture is only ever shown under the pieces, at their size.
        SetSize(1.0f, 1.0f);
        SetFrame();
        // A smaller screen must not leave the floating picture out of reach.
        if (litleFrame)
            litleFrame->Repos();
        if (magnifierSprite)
            magnifierSprite->SetTexture(QAL::TheGame()->gfx.GetScreen());
        if (table) {
            table->SetSizePix(board.right - board.left, board.bottom - board.top);
            table->CalculateHotSpot(QAL::JENUM::HOT_CENTER);
            table->pos = {static_cast<float>(QAL::TheGame()->GetScreenWidth() / 2),
                          static_cast<float>(QAL::TheGame()->GetScreenHeight() / 2)};
            table->StreckenTexelz();
        }
    }
    QAL::Trace("Reset ok");
}

void PUZZLE_PIECES_SYSTEM::SetFrame()
{
    if (picture)
        picture->pos = {static_cast<float>(QAL::TheGame()->GetScreenWidth() / 2),
                        static_cast<float>(QAL::TheGame()->GetScreenHeight() / 2)};
}

// A loaded puzzle keeps its play time, hints and points.
void PUZZLE_PIECES_SYSTEM::ResetRegistr()
{
    board.ResetRegistr(stage == STAGE_PLAY);
}

PUZZLE_PIECES_SYSTEM::RESULT PUZZLE_PIECES_SYSTEM::Step(const CHOICES& choices)
{
    switch (stage) {
    case STAGE_PICTURE:
    case STAGE_PREVIEW:
        stage = stage == STAGE_PICTURE ? STAGE_PREVIEW : STAGE_CUT;
        QAL::TheGame()->RequestFrame();
        return RESULT::NONE;
    case STAGE_CUT:
        Narezator();
        stage = STAGE_PLAY;
        Reset(0);
        QAL::TheGame()->RequestFrame();
        return RESULT::NONE;
    case STAGE_PLAY: {
        const RESULT r = UpdatePlay(choices);
        // Joined pieces exactly spaced before the frame is drawn.
        board.Debug();
        return r;
    }
    default:
        return RESULT::NONE;
    }
}

int PUZZLE_PIECES_SYSTEM::Render(int)
{
    switch (stage) {
    case STAGE_PICTURE:
        RenderFrame();
        break;
    case STAGE_PREVIEW:
        RenderGrid();
        break;
    case STAGE_PLAY:
        RenderPlay();
        break;
    default:
        break;
    }
    return 0;
}

void PUZZLE_PIECES_SYSTEM::RenderFrame()
{
    if (picture)
        picture->Render(0);
}

// The cut preview: the picture on a white card, the cut lines over it.
void PUZZLE_PIECES_SYSTEM::RenderGrid()
{
    if (!picture || !grid)
        return;
    QAL::QALGFX& gfx = QAL::TheGame()->gfx;
    gfx.SetAnisotropic(true);
    if (whiteSplain != nullptr) {
        whiteSplain->SetSizePix(picture->size.x + 65, picture->size.y + 65);
        whiteSplain->CalculateHotSpot(QAL::JENUM::HOT_CENTER);
        whiteSplain->pos = picture->pos;
        whiteSplain->scale = picture->scale;
        whiteSplain->Render(0);
    }
    picture->Render(0);
    grid->Render(0);
}

PUZZLE_PIECES* PUZZLE_PIECES_SYSTEM::Drawn(const BOARD_PIECE& p) const
{
    const size_t place =
        static_cast<size_t>(p.row) * static_cast<size_t>(board.columns) + static_cast<size_t>(p.column);
    if (p.row < 0 || p.column < 0 || place >= drawn.size() || &drawn[place]->Shown() != &p)
        return nullptr;
    return drawn[place].get();
}

void PUZZLE_PIECES_SYSTEM::RenderPieces(int from, int to)
{
    QAL::TheGame()->gfx.SetAnisotropic(true);
    DrawTablePieces(false, from, to);
}

// From the back to the front, the pieces on the table that are lifted or
// lie still, of the drawing-order positions from..to-1; a group draws all
// its members at once.
void PUZZLE_PIECES_SYSTEM::DrawTablePieces(bool lifted, int from, int to)
{
    for (int i = std::min(to, static_cast<int>(board.order.size())) - 1; i >= from;) {
        BOARD_PIECE* p = board.order[i];
        if (p->inPocket != 0 || (p->lift > 0.0f) != lifted) {
            --i;
        } else if (p->group != 0) {
            i = DrawPieceShadowNstr(i);
        } else {
            if (PUZZLE_PIECES* d = Drawn(*p)) {
                d->RenderShadow();
                d->Render();
            }
            --i;
        }
    }
}

// The group's members lie together in the drawing order, from index towards
// the front; all shadows go first so no member shades its neighbour.
int PUZZLE_PIECES_SYSTEM::DrawPieceShadowNstr(int index)
{
    const int group = board.order[index]->group;
    int end = index;
    while (end >= 0 && board.order[end]->group == group)
        --end;
    for (int i = index; i > end; --i)
        if (PUZZLE_PIECES* d = Drawn(*board.order[i]))
            d->RenderShadow();
    const BOARD_PIECE* waving = board.waveIndex >= 0 && board.waveIndex < static_cast<int>(board.borderRing.size())
                                    ? board.borderRing[board.waveIndex]
                                    : nullptr;
    const BOARD_PIECE* flashing = board.flashIndex >= 0 && board.flashIndex < static_cast<int>(board.pieces.size())
                                      ? board.pieces[board.flashIndex]
                                      : nullptr;
    for (int i = index; i > end; --i) {
        const BOARD_PIECE* p = board.order[i];
        PUZZLE_PIECES* d = Drawn(*p);
        if (d == nullptr)
            continue;
        d->Render();
        if (group == board.glowGroup)
            d->RenderHelp(std::sin(board.glowTimer));
        if (p == waving)
            d->RenderHelp(std::sin(board.waveTimer * 6.2f));
        if (p == flashing)
            d->RenderHelp(std::sin(board.flashTimer * 6.2f));
    }
    return end;
}

} // namespace GAME
