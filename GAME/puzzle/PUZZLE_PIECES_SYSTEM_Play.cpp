// The player's hands: picking, dragging, turning and dropping pieces, the
// rubber band and the pocket layer.
#include <algorithm>
#include <set>

#include "GAME/Sounds.h"
#include "GAME/players/PUZZLE_PLAYER_PROFILE.h"
#include "GAME/puzzle/GAMETOOLS.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"
#include "ST/app/Globals.h"
#include "ST/app/ST_GAME.h"

namespace GAME {

bool PUZZLE_PIECES_SYSTEM::IsHinted(const PUZZLE_PIECES& p) const
{
    return helpActive && ((p.row == hint1Row && p.column == hint1Col) || (p.row == hint2Row && p.column == hint2Col));
}

// Pieces in the pocket are tested where they are shown.
int PUZZLE_PIECES_SYSTEM::WhoIn(int x, int y) const
{
    for (size_t i = 0; i < order.size(); ++i) {
        const PUZZLE_PIECES& p = *order[i];
        if (borderOnly && !p.border && p.group == 0)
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
    QAL::ST_INPUT& in = Game->input;
    int x = 0, y = 0;
    in.GetMousePos(&x, &y);
    const bool overPocket = pocket && pocket->MouseInPocket();
    if (held != 0)
        holdTime += Game->GetClockDt();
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
        Game->input.GetMouseOffset(&dx, &dy);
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
        if (!helpActive)
            return 0;
        HelpOff();
        return RESULT_HINT_ENDED;
    }
    PUZZLE_PIECES& p = *order[index - 1];
    const float px = static_cast<float>(x), py = static_cast<float>(y);
    if (p.inPocket != 0 && !PocketOpen()) {
        PlaySound(eElRotationWrong);
    } else if (p.selected) {
        PlaySound(eElRotation);
        for (PUZZLE_PIECES* s : pieces)
            if (s->selected && !s->IsTurning())
                s->ChangeRot(px, py);
    } else if (IsFrameMember(p)) {
        PlaySound(eElRotationWrong);
        return 0;
    } else if (p.group != 0) {
        PlaySound(eElRotation);
        RotStr(p.group, px, py);
    } else if (p.inPocket != 0 && bandInPocket) {
        PlaySound(eElRotationWrong);
        return 0;
    } else if (!p.IsTurning()) {
        PlaySound(eElRotation);
        p.ChangeRot(px, py);
    }
    if (IsHinted(p))
        return 0;
    HelpOff();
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
    PUZZLE_PIECES& p = *order[index - 1];
    if (player != nullptr && player->showFaq && firstHelpClosed)
        return RESULT_POCKET_HELP;
    if ((p.inPocket != 0 && !PocketOpen()) || p.locked || (p.inPocket == 0 && overPocket) || IsFrameMember(p)) {
        SelectionStart();
        return 0;
    }
    int result = 0;
    holdTime = 0.0f;
    if (p.selected) {
        SwapVstr();
        PlaySound(eElPickUp);
        if (PocketOpen())
            VK(true);
    } else if (p.group != 0) {
        GlowNstr(p.group);
        SwapStrDown(p.group, index - 1, true);
        PlaySound(eElPickUp);
    } else {
        board.ToFront(index - 1);
        p.liftDir = 1;
        p.hover = true;
        if (PocketOpen())
            p.inPocket = 1;
        PlaySound(eElPickUp);
        if (helpActive && !IsHinted(p)) {
            HelpOff();
            result = RESULT_HINT_ENDED;
        }
        ResetAllocation();
    }
    // Held even when the hint was ended: the piece is already up.
    held = IndexOf(&p) + 1;
    return result;
}

void PUZZLE_PIECES_SYSTEM::LeftHeld(int x, int y)
{
    if (held != 0) {
        PUZZLE_PIECES& p = *order[held - 1];
        if (p.group != 0)
            GlowNstr(p.group);
        else
            p.hover = true;
        PieceMove(held - 1, static_cast<float>(x - lastMouse.x), static_cast<float>(y - lastMouse.y));
        lastMouse = {x, y};
        held = IndexOf(&p) + 1;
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
    PUZZLE_PIECES& p = *order[held - 1];
    PlaySound(eElPut);
    selection->SetSizePix(0, 0);
    const bool placed = player != nullptr && player->fastCollector && !overPocket && TestFastCollector(held - 1);
    int result = 0;
    if (p.selected) {
        ChangeShadowVstr(-1);
        if (overPocket) {
            VK(true);
            HelpOff();
            ResetAllocation();
            result = RESULT_HINT_ENDED;
        } else {
            VK(false);
        }
    } else if (IsFrameMember(p)) {
    } else if (p.group != 0) {
        droppedGroup = p.group;
        SwapStrDown(p.group, held - 1, true);
        ChangeShadow(-1, p.group, false);
        GlueNstr(IndexOf(&p));
        if (!order.empty())
            GlowNstr(order.front()->group);
    } else {
        result = DropSingle(p, overPocket);
    }
    if (placed && result == 0)
        SwapDown(IndexOf(&p));
    held = 0;
    holdTime = 0.0f;
    return result;
}

// A single piece joins what it can; failing that, over the pocket it goes in.
int PUZZLE_PIECES_SYSTEM::DropSingle(PUZZLE_PIECES& p, bool overPocket)
{
    p.inPocket = 0;
    p.liftDir = -1;
    p.hover = true;
    bool joined = false;
    while (Banzai(IndexOf(&p)))
        joined = true;
    if (joined) {
        HelpOff();
        return RESULT_HINT_ENDED;
    }
    if (!overPocket)
        return 0;
    HelpOff();
    IntoPocket(p);
    return RESULT_HINT_ENDED;
}

// Into the pocket layer; a closed pocket takes it at a random place inside.
void PUZZLE_PIECES_SYSTEM::IntoPocket(PUZZLE_PIECES& p)
{
    p.inPocket = 1;
    if (PocketOpen() || pieces.empty() || !pocket)
        return;
    const int cw = pieces[0]->cellW;
    QAL::ST_RANDOM& random = Game->random;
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
    PUZZLE_PIECES& p = *order[index - 1];
    if (p.group != 0) {
        if (!IsFrameMember(p) && p.group != glowGroup && !(overPocket && p.inPocket == 0))
            GlowNstr(p.group);
    } else if (!overPocket || (p.inPocket != 0 && pocket && pocket->slide == 0)) {
        p.hover = true;
    }
}

void PUZZLE_PIECES_SYSTEM::SelectionStart()
{
    QAL::ST_INPUT& in = Game->input;
    bandX0 = bandX1 = in.GetMouseX();
    bandY0 = bandY1 = in.GetMouseY();
    if (selection)
        selection->SetSizePix(0, 0);
    held = 0;
    selecting = true;
    ResetAllocation();
}

void PUZZLE_PIECES_SYSTEM::CheckTheSelection()
{
    ResetAllocation();
    for (size_t i = 0; i < order.size(); ++i) {
        PUZZLE_PIECES& p = *order[i];
        if (p.selected || IsFrameMember(p) || p.locked || (p.inPocket != 0 && !PocketOpen()))
            continue;
        if ((p.inPocket != 0) != bandInPocket)
            continue;
        if (!p.PieceInFrame(bandX0, bandY0, bandX1, bandY1))
            continue;
        if (p.group != 0 && (!bandInPocket || p.inPocket != 0))
            VidelStr(static_cast<int>(i));
        else
            p.selected = true;
    }
}

// A selection of one group or one piece is no selection.
void PUZZLE_PIECES_SYSTEM::CheckCountAllocation()
{
    std::set<int> groups;
    int singles = 0;
    for (const PUZZLE_PIECES* p : pieces) {
        if (!p->selected)
            continue;
        if (p->group != 0)
            groups.insert(p->group);
        else
            ++singles;
    }
    if (static_cast<int>(groups.size()) + singles < 2)
        ResetAllocation();
}

void PUZZLE_PIECES_SYSTEM::VK(bool into)
{
    for (PUZZLE_PIECES* p : pieces) {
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
    for (PUZZLE_PIECES* p : pieces)
        if (p->group == group)
            p->inPocket = 0;
}

} // namespace GAME
