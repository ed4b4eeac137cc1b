// The frame loop of play: what happens every update, the timed animations
// after joins, and the end of a finished puzzle.
#include <algorithm>
#include <cmath>
#include <ctime>

#include "GAME/shared/Effects.h"
#include "GAME/context/CONTEXT.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/shared/SharedArt.h"
#include "ST/app/ST_GAME.h"
#include "ST/core/Trace.h"
#include "ST/files/iFile.h"
#include "ST/files/PACK_SCOPE.h"
#include "ST/files/PackPasswords.h"

namespace GAME {

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kFlashEvery = 0.3f;   // seconds per win flash

} // namespace

PUZZLE_PIECES_SYSTEM::RESULT PUZZLE_PIECES_SYSTEM::UpdatePlay(const CHOICES& choices)
{
    // Clocks of real time: they count the time the loop waited too.
    board.RunClock(QAL::TheGame()->GetClockDt());
    scoreView.Update();
    Routin();
    UpdateEffects();
    if (!effects.empty())
        QAL::TheGame()->RequestFrame();
    if (board.hands.selecting)
        board.CheckTheSelection(PocketSight());
    // The flashes are over: the win is recorded once, then the pieces rest.
    if (board.flashIndex == -2) {
        if (won)
            return RESULT::NONE;
        LevelWin();
        return RESULT::WON;
    }
    if (pocket) {
        const int r = pocket->Update();
        if (r == 1) {
            board.pocketUsed = true;
            board.HelpOff();
            board.ResetAllocation();
            board.hands.selecting = false;
            return RESULT::NONE;
        }
        if (r == -2)
            return RESULT::NONE;
    }
    const RESULT r = PlayerActivity(choices);
    if (r != RESULT::NONE)
        return r;
    return board.Complete() ? RESULT::COMPLETE : RESULT::NONE;
}

void PUZZLE_PIECES_SYSTEM::Routin()
{
    const float dt = QAL::TheGame()->GetDt();
    const JST::iPOINT pocketSize = pocket ? JST::iPOINT{pocket->pocketWidth, pocket->pocketHeight} : JST::iPOINT{};
    const bool moving = board.Upkeep(dt, pocket ? &pocketSize : nullptr);
    EmitHintSparkles();
    if (board.FrameComplete())
        BorderToCenter();
    RunTimers(dt);
    hintTimer += dt;
    if (trail)
        trail->angle += 6.0f * dt;
    // Pieces on the move, the glow and wave after a join, the win flashes
    // and the hint's sparkles all change the next frame (the turning trail
    // head is drawn by the effects, which ask for themselves).
    if (moving || board.glowGroup != -1 || board.waveIndex >= 0 || board.flashIndex >= 0 || board.helpActive)
        QAL::TheGame()->RequestFrame();
}

void PUZZLE_PIECES_SYSTEM::EmitHintSparkles()
{
    const float every = static_cast<float>(board.pieces.size()) * 0.003f;
    if (!board.helpActive || partHelp == nullptr || hintTimer < every)
        return;
    hintTimer = 0.0f;
    const POCKET_SIGHT sight = PocketSight();
    for (const BOARD_PIECE* p : board.pieces) {
        if (!board.IsHinted(*p))
            continue;
        const JST::fPOINT at = board.ShownAt(*p, sight);
        partHelp->zoneRadius = static_cast<int>(std::min(0.7f * static_cast<float>(p->cellW),
                                                         0.7f * static_cast<float>(p->cellH)));
        partHelp->ShootAt(1, static_cast<int>(at.x), static_cast<int>(at.y));
    }
}

void PUZZLE_PIECES_SYSTEM::RunTimers(float dt)
{
    if (board.glowTimer > kPi) {
        board.glowTimer = 0.0f;
        board.glowGroup = -1;
    }
    if (board.glowGroup != -1)
        board.glowTimer += kPi * dt;
    if (board.waveIndex >= 0) {
        board.waveTimer += dt;
        if (board.waveTimer > waveStep) {
            board.waveTimer = 0.0f;
            if (++board.waveIndex >= static_cast<int>(board.borderRing.size()))
                board.waveIndex = -2;
        }
    }
    if (board.flashIndex >= 0) {
        board.flashTimer += dt;
        if (board.flashTimer > kFlashEvery) {
            board.flashTimer = 0.0f;
            if (flashCount > 0 && !board.pieces.empty()) {
                --flashCount;
                board.flashIndex = QAL::TheGame()->random.GetRandomI(0, static_cast<int>(board.pieces.size()) - 1, 0);
            } else {
                board.flashIndex = -2;
            }
        }
    }
}

// The finished frame turns upright and settles where the picture would be.
void PUZZLE_PIECES_SYSTEM::BorderToCenter()
{
    SetFrame();
    if (board.pieces.empty() || !picture || board.pieces[0]->group == 0)
        return;
    BOARD_PIECE& corner = *board.pieces[0];
    if (corner.rotation != 0 && !corner.IsTurning()) {
        const JST::fPOINT c = corner.GetPos();
        board.RotStr(corner.group, c.x, c.y);
    }
    const JST::iPOINT home = HomeCorner(picture->pos.x, picture->pos.y);
    const JST::fPOINT at = corner.GetPos();
    board.MoveStr(corner.group, static_cast<float>(home.x) - at.x, static_cast<float>(home.y) - at.y, true);
}

void PUZZLE_PIECES_SYSTEM::LevelWin()
{
    if (pocket && pocket->open) {
        pocket->open = false;
        pocket->slide = -1;
        pocket->pocketButton->Activate(true);
    }
    const std::time_t now = std::time(nullptr);
    std::tm day{};
    localtime_r(&now, &day);
    winRecord = std::make_unique<REG>(board.Record(day, rotationAllowed));
    won = true;
    if (!savePath.empty())
        QAL::ifile.FileDel(savePath.c_str());
    QAL::Trace("Level win OK");
}

} // namespace GAME
