// The player's hands: the pointer and the buttons turned into the board's
// moves, with the sounds they make; the floating picture takes the pointer
// first.
#include "GAME/shared/Sounds.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"
#include "ST/app/ST_GAME.h"

namespace GAME {

namespace {

void PlayHandSound(BOARD_HANDS::DID::SOUND sound)
{
    switch (sound) {
    case BOARD_HANDS::DID::PICK_UP: PlaySound(eElPickUp); break;
    case BOARD_HANDS::DID::PUT: PlaySound(eElPut); break;
    case BOARD_HANDS::DID::TURN: PlaySound(eElRotation); break;
    case BOARD_HANDS::DID::CANNOT_TURN: PlaySound(eElRotationWrong); break;
    default: break;
    }
}

} // namespace

POCKET_SIGHT PUZZLE_PIECES_SYSTEM::PocketSight() const
{
    POCKET_SIGHT s;
    if (!pocket)
        return s;
    s.present = true;
    s.open = pocket->open;
    s.sliding = pocket->slide != 0;
    s.slide = {pocket->SlideX(), pocket->SlideY()};
    s.size = {pocket->pocketWidth, pocket->pocketHeight};
    return s;
}

PUZZLE_PIECES_SYSTEM::RESULT PUZZLE_PIECES_SYSTEM::Heard(const BOARD_HANDS::DID& did)
{
    PlayHandSound(did.sound);
    return did.hintEnded ? RESULT::HINT_ENDED : RESULT::NONE;
}

PUZZLE_PIECES_SYSTEM::RESULT PUZZLE_PIECES_SYSTEM::PlayerActivity(const CHOICES& choices)
{
    QAL::ST_INPUT& in = QAL::TheGame()->input;
    int x = 0, y = 0;
    in.GetMousePos(&x, &y);
    const bool overPocket = pocket && pocket->MouseInPocket();
    const BOARD_HANDS& hands = board.hands;
    if (hands.held != 0)
        board.holdTime += QAL::TheGame()->GetClockDt();
    // The floating picture takes the pointer first.
    if (!overPocket) {
        bool handled = false;
        const RESULT r = LitleFrameActivity(handled);
        if (handled)
            return r;
    }
    if (in.Rkm() == 1 && !hands.selecting)
        return RightPress(x, y);
    if (in.Lkm() == 1 && !hands.selecting)
        return LeftPress(x, y, overPocket, choices.helpsWanted && firstHelpClosed);
    if (in.Lkm() >= 2) {
        board.Drag({x, y});
        return RESULT::NONE;
    }
    if (in.Lkm() == -1)
        return LeftRelease(overPocket, choices.quickPlacement);
    if (!magnifier)
        board.Hover({x, y}, overPocket, PocketSight());
    return RESULT::NONE;
}

// handled: the pointer was the floating picture's this frame.
PUZZLE_PIECES_SYSTEM::RESULT PUZZLE_PIECES_SYSTEM::LitleFrameActivity(bool& handled)
{
    if (!litleFrameShown || !litleFrame || board.hands.held != 0 || board.hands.selecting)
        return RESULT::NONE;
    const int r = litleFrame->Update(0, 0.0f);
    handled = r != 0;
    switch (r) {
    case FLUING_FRAME::SIZE_1:
    case FLUING_FRAME::SIZE_2:
    case FLUING_FRAME::SIZE_3:
        litleFrame->SetSize(r);
        return RESULT::NONE;
    case FLUING_FRAME::DRAG: {
        int dx = 0, dy = 0;
        QAL::TheGame()->input.GetMouseOffset(&dx, &dy);
        litleFrame->Move(dx, dy);
        return RESULT::NONE;
    }
    case FLUING_FRAME::CLOSE:
        bShowLitleFrame();
        return RESULT::FRAME_CLOSED;
    default:
        return RESULT::NONE;  // over the frame: the pieces do not see the pointer
    }
}

PUZZLE_PIECES_SYSTEM::RESULT PUZZLE_PIECES_SYSTEM::RightPress(int x, int y)
{
    if (magnifier) {
        magnifier = false;
        return RESULT::MAGNIFIER_OFF;
    }
    if (!rotationAllowed) {
        PlaySound(eElRotationWrong);
        return RESULT::NONE;
    }
    return Heard(board.Turn({x, y}, PocketSight()));
}

PUZZLE_PIECES_SYSTEM::RESULT PUZZLE_PIECES_SYSTEM::LeftPress(int x, int y, bool overPocket, bool pocketHelp)
{
    if (magnifier) {
        magnifier = false;
        return RESULT::MAGNIFIER_OFF;
    }
    const BOARD_HANDS::DID did = board.PickUp({x, y}, overPocket, pocketHelp, PocketSight());
    return did.helpDue ? RESULT::POCKET_HELP : Heard(did);
}

// The put-down is heard before the joins it makes.
PUZZLE_PIECES_SYSTEM::RESULT PUZZLE_PIECES_SYSTEM::LeftRelease(bool overPocket, bool quickPlacement)
{
    JST::iPOINT home{};
    const bool quick = quickPlacement && !board.pieces.empty() && picture;
    if (quick)
        home = HomeCorner(static_cast<float>(QAL::TheGame()->GetScreenWidth() / 2),
                          static_cast<float>(QAL::TheGame()->GetScreenHeight() / 2));
    const RESULT r = Heard(board.Drop(overPocket, quick ? &home : nullptr, PocketSight(), QAL::TheGame()->random));
    TellEvents();
    return r;
}

} // namespace GAME
