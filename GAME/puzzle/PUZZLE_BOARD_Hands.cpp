// The player's hands on the board: what a press picks up, a drag moves, a
// drop joins or pockets and a turn turns; the rubber band's selection.
#include <algorithm>
#include <set>

#include "GAME/puzzle/PUZZLE_BOARD.h"
#include "ST/core/ST_RANDOM.h"

namespace GAME {

JST::fPOINT PUZZLE_BOARD::ShownAt(const BOARD_PIECE& p, const POCKET_SIGHT& pocket) const
{
    JST::fPOINT at = p.GetPos();
    if (p.inPocket != 0 && pocket.present) {
        at.x += pocket.slide.x;
        at.y += pocket.slide.y;
    }
    return at;
}

// Pieces in the pocket are tested where they are shown.
int PUZZLE_BOARD::WhoIn(int x, int y, const POCKET_SIGHT& pocket) const
{
    for (size_t i = 0; i < order.size(); ++i) {
        const BOARD_PIECE& p = *order[i];
        if (borderOnly && !p.border && p.group == 0)
            continue;
        if (p.inPocket != 0 && !pocket.open)
            continue;
        const JST::fPOINT at = ShownAt(p, pocket);
        if (p.outline && p.outline->Inside(at.x, at.y, static_cast<float>(x), static_cast<float>(y)))
            return static_cast<int>(i) + 1;
    }
    return 0;
}

void PUZZLE_BOARD::SelectionStart(JST::iPOINT at)
{
    hands.bandX0 = hands.bandX1 = at.x;
    hands.bandY0 = hands.bandY1 = at.y;
    hands.held = 0;
    hands.selecting = true;
    ResetAllocation();
}

// Nothing is taken where a press cannot take it: the band starts instead,
// except over a closed pocket.
BOARD_HANDS::DID PUZZLE_BOARD::PickUp(JST::iPOINT at, bool overPocket, bool helpDue, const POCKET_SIGHT& pocket)
{
    BOARD_HANDS::DID did;
    hands.bandInPocket = overPocket;
    hands.lastMouse = at;
    const int index = WhoIn(at.x, at.y, pocket);
    if (index == 0) {
        if (!(overPocket && !pocket.open))
            SelectionStart(at);
        return did;
    }
    BOARD_PIECE& p = *order[index - 1];
    if (helpDue) {
        did.helpDue = true;
        return did;
    }
    if ((p.inPocket != 0 && !pocket.open) || p.locked || (p.inPocket == 0 && overPocket) || IsFrameMember(p)) {
        SelectionStart(at);
        return did;
    }
    holdTime = 0.0f;
    did.sound = BOARD_HANDS::DID::PICK_UP;
    if (p.selected) {
        SwapVstr();
        // Over the open pocket the loose pieces of the selection are in its layer.
        if (pocket.open)
            for (BOARD_PIECE* s : pieces)
                if (s->selected && s->group == 0)
                    s->inPocket = 1;
    } else if (p.group != 0) {
        GlowNstr(p.group);
        SwapStrDown(p.group, index - 1, true);
    } else {
        ToFront(index - 1);
        p.liftDir = 1;
        p.hover = true;
        if (pocket.open)
            p.inPocket = 1;
        if (helpActive && !IsHinted(p)) {
            HelpOff();
            did.hintEnded = true;
        }
        ResetAllocation();
    }
    // Held even when the hint was ended: the piece is already up.
    hands.held = IndexOf(&p) + 1;
    return did;
}

void PUZZLE_BOARD::Drag(JST::iPOINT at)
{
    if (hands.held != 0) {
        BOARD_PIECE& p = *order[hands.held - 1];
        if (p.group != 0)
            GlowNstr(p.group);
        else
            p.hover = true;
        PieceMove(hands.held - 1, static_cast<float>(at.x - hands.lastMouse.x),
                  static_cast<float>(at.y - hands.lastMouse.y));
        hands.lastMouse = at;
        hands.held = IndexOf(&p) + 1;
        return;
    }
    if (!hands.selecting)
        return;
    hands.bandX1 = at.x;
    hands.bandY1 = at.y;
}

BOARD_HANDS::DID PUZZLE_BOARD::Drop(bool overPocket, const JST::iPOINT* quickHome, const POCKET_SIGHT& pocket,
                       QAL::ST_RANDOM& random)
{
    BOARD_HANDS::DID did;
    if (hands.selecting) {
        hands.selecting = false;
        CheckCountAllocation();
        return did;
    }
    if (hands.held == 0)
        return did;
    BOARD_PIECE& p = *order[hands.held - 1];
    did.sound = BOARD_HANDS::DID::PUT;
    const bool placed = quickHome != nullptr && !overPocket && TestFastCollector(hands.held - 1, *quickHome);
    if (p.selected) {
        ChangeShadowVstr(-1);
        if (overPocket) {
            VK(true, pocket, random);
            HelpOff();
            ResetAllocation();
            did.hintEnded = true;
        } else {
            VK(false, pocket, random);
        }
    } else if (IsFrameMember(p)) {
    } else if (p.group != 0) {
        droppedGroup = p.group;
        SwapStrDown(p.group, hands.held - 1, true);
        ChangeShadow(-1, p.group, false);
        GlueNstr(IndexOf(&p));
        if (!order.empty())
            GlowNstr(order.front()->group);
    } else {
        did.hintEnded = DropSingle(p, overPocket, pocket, random);
    }
    if (placed && !did.hintEnded)
        SwapDown(IndexOf(&p));
    hands.held = 0;
    holdTime = 0.0f;
    return did;
}

// A single piece joins what it can; failing that, over the pocket it goes
// in. True when the hint was put away.
bool PUZZLE_BOARD::DropSingle(BOARD_PIECE& p, bool overPocket, const POCKET_SIGHT& pocket, QAL::ST_RANDOM& random)
{
    p.inPocket = 0;
    p.liftDir = -1;
    p.hover = true;
    bool joined = false;
    while (Banzai(IndexOf(&p)))
        joined = true;
    if (joined) {
        HelpOff();
        return true;
    }
    if (!overPocket)
        return false;
    HelpOff();
    IntoPocket(p, pocket, random);
    return true;
}

// Into the pocket layer; a closed pocket takes it at a random place inside.
void PUZZLE_BOARD::IntoPocket(BOARD_PIECE& p, const POCKET_SIGHT& pocket, QAL::ST_RANDOM& random)
{
    p.inPocket = 1;
    if (pocket.open || pieces.empty() || !pocket.present)
        return;
    const int cw = pieces[0]->cellW;
    const int x = random.GetRandomI(0, std::max(0, pocket.size.x - cw), 0);
    const int y = random.GetRandomI(0, std::max(0, pocket.size.y - cw), 0);
    p.SetPos(x, y);
}

void PUZZLE_BOARD::Hover(JST::iPOINT at, bool overPocket, const POCKET_SIGHT& pocket)
{
    const int index = WhoIn(at.x, at.y, pocket);
    if (index == 0)
        return;
    BOARD_PIECE& p = *order[index - 1];
    if (p.group != 0) {
        if (!IsFrameMember(p) && p.group != glowGroup && !(overPocket && p.inPocket == 0))
            GlowNstr(p.group);
    } else if (!overPocket || (p.inPocket != 0 && pocket.present && !pocket.sliding)) {
        p.hover = true;
    }
}

// The piece in hand, or the one under the pointer, turns a quarter about
// the pointer, with its group or the selection it belongs to; the finished
// frame and pieces out of reach do not.
BOARD_HANDS::DID PUZZLE_BOARD::Turn(JST::iPOINT at, const POCKET_SIGHT& pocket)
{
    BOARD_HANDS::DID did;
    const int index = hands.held != 0 ? hands.held : WhoIn(at.x, at.y, pocket);
    if (index == 0) {
        if (!helpActive)
            return did;
        HelpOff();
        did.hintEnded = true;
        return did;
    }
    BOARD_PIECE& p = *order[index - 1];
    const float px = static_cast<float>(at.x), py = static_cast<float>(at.y);
    if (p.inPocket != 0 && !pocket.open) {
        did.sound = BOARD_HANDS::DID::CANNOT_TURN;
    } else if (p.selected) {
        did.sound = BOARD_HANDS::DID::TURN;
        for (BOARD_PIECE* s : pieces)
            if (s->selected && !s->IsTurning())
                s->ChangeRot(px, py);
    } else if (IsFrameMember(p)) {
        did.sound = BOARD_HANDS::DID::CANNOT_TURN;
        return did;
    } else if (p.group != 0) {
        did.sound = BOARD_HANDS::DID::TURN;
        RotStr(p.group, px, py);
    } else if (p.inPocket != 0 && hands.bandInPocket) {
        did.sound = BOARD_HANDS::DID::CANNOT_TURN;
        return did;
    } else if (!p.IsTurning()) {
        did.sound = BOARD_HANDS::DID::TURN;
        p.ChangeRot(px, py);
    }
    if (IsHinted(p))
        return did;
    HelpOff();
    did.hintEnded = true;
    return did;
}

// What the band covers, on the side of the pocket where it began: whole
// groups, and loose pieces; never the finished frame or a placed piece.
void PUZZLE_BOARD::CheckTheSelection(const POCKET_SIGHT& pocket)
{
    ResetAllocation();
    const BOARD_HANDS& h = hands;
    for (size_t i = 0; i < order.size(); ++i) {
        BOARD_PIECE& p = *order[i];
        if (p.selected || IsFrameMember(p) || p.locked || (p.inPocket != 0 && !pocket.open))
            continue;
        if ((p.inPocket != 0) != h.bandInPocket)
            continue;
        if (!p.PieceInFrame(h.bandX0, h.bandY0, h.bandX1, h.bandY1))
            continue;
        if (p.group != 0 && (!h.bandInPocket || p.inPocket != 0))
            VidelStr(static_cast<int>(i));
        else
            p.selected = true;
    }
}

// A selection of one group or one piece is no selection.
void PUZZLE_BOARD::CheckCountAllocation()
{
    std::set<int> groups;
    int singles = 0;
    for (const BOARD_PIECE* p : pieces) {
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

void PUZZLE_BOARD::VK(bool into, const POCKET_SIGHT& pocket, QAL::ST_RANDOM& random)
{
    for (BOARD_PIECE* p : pieces) {
        if (!p->selected || p->group != 0)
            continue;
        if (into)
            IntoPocket(*p, pocket, random);
        else
            p->inPocket = 0;
    }
}

void PUZZLE_BOARD::VKoffNSTR(int group)
{
    for (BOARD_PIECE* p : pieces)
        if (p->group == group)
            p->inPocket = 0;
}

} // namespace GAME
