// The player's hands: picking, dragging, turning and dropping pieces, the
// rubber band and the pocket layer.
#include <algorithm>
#include <set>

#include "GAME/Sounds.h"
#include "GAME/players/PUZZLE_PLAYER_PROFILE.h"
#include "GAME/puzzle/GAMETOOLS.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"
#include "ST/app/ST_GAME.h"

namespace GAME {

// Pieces in the pocket are tested where they are shown.
int PUZZLE_PIECES_SYSTEM::WhoIn(int x, int y) const
{
    for (size_t i = 0; i < board.order.size(); ++i) {
        const BOARD_PIECE& p = *board.order[i];
        if (board.borderOnly && !p.border && p.group == 0)
            continue;
        if (p.inPocket != 0 && !PocketOpen())
            continue;
        const JST::fPOINT at = ShownAt(p);
        if (GAMETOOLS::InsideObj(p.outline.get(), at.x, at.y, static_cast<float>(x), static_cast<float>(y)))
            return static_cast<int>(i) + 1;
    }
    return 0;
}

int PUZZLE_PIECES_SYSTEM::PlayerActivity()
{
    QAL::ST_INPUT& in = QAL::TheGame()->input;
    int x = 0, y = 0;
    in.GetMousePos(&x, &y);
    const bool overPocket = pocket && pocket->MouseInPocket();
    if (held != 0)
        board.holdTime += QAL::TheGame()->GetClockDt();
    // The floating picture takes the pointer first.
    if (!overPocket) {
        bool handled = false;
        const int r = LitleFrameActivity(handled);
        if (handled)
            return r;
    }
    if (in.Rkm() == 1 && !selecting)
        return RightPress(x, y);
    if (in.Lkm() == 1 && !selecting)
        return LeftPress(x, y, overPocket);
    if (in.Lkm() >= 2) {
        LeftHeld(x, y);
        return 0;
    }
    if (in.Lkm() == -1)
        return LeftRelease(overPocket);
    Hover(x, y, overPocket);
    return 0;
}

// handled: the pointer was the floating picture's this frame.
int PUZZLE_PIECES_SYSTEM::LitleFrameActivity(bool& handled)
{
    if (!litleFrameShown || !litleFrame || held != 0 || selecting)
        return 0;
    const int r = litleFrame->Update(0, 0.0f);
    handled = r != 0;
    switch (r) {
    case FLUING_FRAME::SIZE_1:
    case FLUING_FRAME::SIZE_2:
    case FLUING_FRAME::SIZE_3:
        litleFrame->SetSize(r);
        return 0;
    case FLUING_FRAME::DRAG: {
        int dx = 0, dy = 0;
        QAL::TheGame()->input.GetMouseOffset(&dx, &dy);
        litleFrame->Move(dx, dy);
        return 0;
    }
    case FLUING_FRAME::CLOSE:
        bShowLitleFrame();
        return RESULT_FRAME_CLOSED;
    default:
        return 0;  // over the frame: the pieces do not see the pointer
    }
}

int PUZZLE_PIECES_SYSTEM::RightPress(int x, int y)
{
    if (magnifier) {
        magnifier = false;
        return RESULT_MAGNIFIER_OFF;
    }
    if (!rotationAllowed) {
        PlaySound(eElRotationWrong);
        return 0;
    }
    const int index = held != 0 ? held : WhoIn(x, y);
    if (index == 0) {
        if (!board.helpActive)
            return 0;
        board.HelpOff();
        return RESULT_HINT_ENDED;
    }
    BOARD_PIECE& p = *board.order[index - 1];
    const float px = static_cast<float>(x), py = static_cast<float>(y);
    if (p.inPocket != 0 && !PocketOpen()) {
        PlaySound(eElRotationWrong);
    } else if (p.selected) {
        PlaySound(eElRotation);
        for (BOARD_PIECE* s : board.pieces)
            if (s->selected && !s->IsTurning())
                s->ChangeRot(px, py);
    } else if (board.IsFrameMember(p)) {
        PlaySound(eElRotationWrong);
        return 0;
    } else if (p.group != 0) {
        PlaySound(eElRotation);
        board.RotStr(p.group, px, py);
    } else if (p.inPocket != 0 && bandInPocket) {
        PlaySound(eElRotationWrong);
        return 0;
    } else if (!p.IsTurning()) {
        PlaySound(eElRotation);
        p.ChangeRot(px, py);
    }
    if (board.IsHinted(p))
        return 0;
    board.HelpOff();
    return RESULT_HINT_ENDED;
}

int PUZZLE_PIECES_SYSTEM::LeftPress(int x, int y, bool overPocket)
{
    if (magnifier) {
        magnifier = false;
        return RESULT_MAGNIFIER_OFF;
    }
    bandInPocket = overPocket;
    lastMouse = {x, y};
    const int index = WhoIn(x, y);
    if (index == 0) {
        if (!(overPocket && !PocketOpen()))
            SelectionStart();
        return 0;
    }
    BOARD_PIECE& p = *board.order[index - 1];
    if (player != nullptr && player->showFaq && firstHelpClosed)
        return RESULT_POCKET_HELP;
    if ((p.inPocket != 0 && !PocketOpen()) || p.locked || (p.inPocket == 0 && overPocket) || board.IsFrameMember(p)) {
        SelectionStart();
        return 0;
    }
    int result = 0;
    board.holdTime = 0.0f;
    if (p.selected) {
        board.SwapVstr();
        PlaySound(eElPickUp);
        if (PocketOpen())
            VK(true);
    } else if (p.group != 0) {
        board.GlowNstr(p.group);
        board.SwapStrDown(p.group, index - 1, true);
        PlaySound(eElPickUp);
    } else {
        board.ToFront(index - 1);
        p.liftDir = 1;
        p.hover = true;
        if (PocketOpen())
            p.inPocket = 1;
        PlaySound(eElPickUp);
        if (board.helpActive && !board.IsHinted(p)) {
            board.HelpOff();
            result = RESULT_HINT_ENDED;
        }
        board.ResetAllocation();
    }
    // Held even when the hint was ended: the piece is already up.
    held = board.IndexOf(&p) + 1;
    return result;
}

void PUZZLE_PIECES_SYSTEM::LeftHeld(int x, int y)
{
    if (held != 0) {
        BOARD_PIECE& p = *board.order[held - 1];
        if (p.group != 0)
            board.GlowNstr(p.group);
        else
            p.hover = true;
        board.PieceMove(held - 1, static_cast<float>(x - lastMouse.x), static_cast<float>(y - lastMouse.y));
        lastMouse = {x, y};
        held = board.IndexOf(&p) + 1;
        return;
    }
    if (!selecting)
        return;
    bandX1 = x;
    bandY1 = y;
    selection->pos = {static_cast<float>(std::min(bandX0, bandX1)), static_cast<float>(std::min(bandY0, bandY1))};
    selection->SetHotSpot(0, 0);
    selection->SetSizePix(std::abs(bandX1 - bandX0), std::abs(bandY1 - bandY0));
}

int PUZZLE_PIECES_SYSTEM::LeftRelease(bool overPocket)
{
    if (selecting) {
        selection->SetSizePix(0, 0);
        selecting = false;
        CheckCountAllocation();
        return 0;
    }
    if (held == 0)
        return 0;
    BOARD_PIECE& p = *board.order[held - 1];
    PlaySound(eElPut);
    selection->SetSizePix(0, 0);
    const bool placed = player != nullptr && player->fastCollector && !overPocket && TestFastCollector(held - 1);
    int result = 0;
    if (p.selected) {
        board.ChangeShadowVstr(-1);
        if (overPocket) {
            VK(true);
            board.HelpOff();
            board.ResetAllocation();
            result = RESULT_HINT_ENDED;
        } else {
            VK(false);
        }
    } else if (board.IsFrameMember(p)) {
    } else if (p.group != 0) {
        board.droppedGroup = p.group;
        board.SwapStrDown(p.group, held - 1, true);
        board.ChangeShadow(-1, p.group, false);
        GlueNstr(board.IndexOf(&p));
        if (!board.order.empty())
            board.GlowNstr(board.order.front()->group);
    } else {
        result = DropSingle(p, overPocket);
    }
    if (placed && result == 0)
        board.SwapDown(board.IndexOf(&p));
    held = 0;
    board.holdTime = 0.0f;
    return result;
}

// A single piece joins what it can; failing that, over the pocket it goes in.
int PUZZLE_PIECES_SYSTEM::DropSingle(BOARD_PIECE& p, bool overPocket)
{
    p.inPocket = 0;
    p.liftDir = -1;
    p.hover = true;
    bool joined = false;
    while (Banzai(board.IndexOf(&p)))
        joined = true;
    if (joined) {
        board.HelpOff();
        return RESULT_HINT_ENDED;
    }
    if (!overPocket)
        return 0;
    board.HelpOff();
    IntoPocket(p);
    return RESULT_HINT_ENDED;
}

// Into the pocket layer; a closed pocket takes it at a random place inside.
void PUZZLE_PIECES_SYSTEM::IntoPocket(BOARD_PIECE& p)
{
    p.inPocket = 1;
    if (PocketOpen() || board.pieces.empty() || !pocket)
        return;
    const int cw = board.pieces[0]->cellW;
    QAL::ST_RANDOM& random = QAL::TheGame()->random;
    const int x = random.GetRandomI(0, std::max(0, pocket->pocketWidth - cw), 0);
    const int y = random.GetRandomI(0, std::max(0, pocket->pocketHeight - cw), 0);
    p.SetPos(x, y);
}

void PUZZLE_PIECES_SYSTEM::Hover(int x, int y, bool overPocket)
{
    if (magnifier)
        return;
    const int index = WhoIn(x, y);
    if (index == 0)
        return;
    BOARD_PIECE& p = *board.order[index - 1];
    if (p.group != 0) {
        if (!board.IsFrameMember(p) && p.group != board.glowGroup && !(overPocket && p.inPocket == 0))
            board.GlowNstr(p.group);
    } else if (!overPocket || (p.inPocket != 0 && pocket && pocket->slide == 0)) {
        p.hover = true;
    }
}

void PUZZLE_PIECES_SYSTEM::SelectionStart()
{
    QAL::ST_INPUT& in = QAL::TheGame()->input;
    bandX0 = bandX1 = in.GetMouseX();
    bandY0 = bandY1 = in.GetMouseY();
    if (selection)
        selection->SetSizePix(0, 0);
    held = 0;
    selecting = true;
    board.ResetAllocation();
}

void PUZZLE_PIECES_SYSTEM::CheckTheSelection()
{
    board.ResetAllocation();
    for (size_t i = 0; i < board.order.size(); ++i) {
        BOARD_PIECE& p = *board.order[i];
        if (p.selected || board.IsFrameMember(p) || p.locked || (p.inPocket != 0 && !PocketOpen()))
            continue;
        if ((p.inPocket != 0) != bandInPocket)
            continue;
        if (!p.PieceInFrame(bandX0, bandY0, bandX1, bandY1))
            continue;
        if (p.group != 0 && (!bandInPocket || p.inPocket != 0))
            board.VidelStr(static_cast<int>(i));
        else
            p.selected = true;
    }
}

// A selection of one group or one piece is no selection.
void PUZZLE_PIECES_SYSTEM::CheckCountAllocation()
{
    std::set<int> groups;
    int singles = 0;
    for (const BOARD_PIECE* p : board.pieces) {
        if (!p->selected)
            continue;
        if (p->group != 0)
            groups.insert(p->group);
        else
            ++singles;
    }
    if (static_cast<int>(groups.size()) + singles < 2)
        board.ResetAllocation();
}

void PUZZLE_PIECES_SYSTEM::VK(bool into)
{
    for (BOARD_PIECE* p : board.pieces) {
        if (!p->selected || p->group != 0)
            continue;
        if (into)
            IntoPocket(*p);
        else
            p->inPocket = 0;
    }
}

void PUZZLE_PIECES_SYSTEM::VKoffNSTR(int group)
{
    for (BOARD_PIECE* p : board.pieces)
        if (p->group == group)
            p->inPocket = 0;
}

} // namespace GAME
