// The frame loop of play: what happens every update, the timed animations
// after joins, and the end of a finished puzzle.
#include <algorithm>
#include <cmath>
#include <ctime>

#include "GAME/Effects.h"
#include "GAME/context/CONTEXT.h"
#include "GAME/players/PUZZLE_PLAYER_PROFILE.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/scores/JDIALOGWIN.h"
#include "GAME/scores/TROPHY_RULES.h"
#include "GAME/SharedArt.h"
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

int PUZZLE_PIECES_SYSTEM::UpdatePlay()
{
    // Clocks of real time: they count the time the loop waited too.
    board.RunClock(QAL::TheGame()->GetClockDt());
    scoreView.Update();
    Routin();
    UpdateEffects();
    if (!effects.empty())
        QAL::TheGame()->RequestFrame();
    if (selecting)
        CheckTheSelection();
    if (board.flashIndex == -2) {
        if (!winOpen) {
            LevelWin();
            return RESULT_WON;
        }
        const int answer = winWindow ? winWindow->Update(0, 0.0f) : 0;
        return answer == 1 ? RESULT_REPLAY : answer == -1 ? RESULT_LEAVE : 0;
    }
    if (pocket) {
        const int r = pocket->Update();
        if (r == 1) {
            board.pocketUsed = true;
            board.HelpOff();
            board.ResetAllocation();
            selecting = false;
            return 0;
        }
        if (r == -2)
            return 0;
    }
    const int r = PlayerActivity();
    if (r == RESULT_POCKET_HELP || r == RESULT_HINT_ENDED || r == RESULT_FRAME_CLOSED || r == RESULT_MAGNIFIER_OFF)
        return r;
    return board.Complete() ? RESULT_COMPLETE : 0;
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
    for (const BOARD_PIECE* p : board.pieces) {
        if (!board.IsHinted(*p))
            continue;
        const JST::fPOINT at = ShownAt(*p);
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

void PUZZLE_PIECES_SYSTEM::FillRecord(REG& r) const
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    r[REG::DAY] = local.tm_mday;
    r[REG::MONTH] = local.tm_mon + 1;
    r[REG::YEAR] = local.tm_year + 1900;
    const int seconds = static_cast<int>(TROPHY_RULES::WholeSeconds(board.playTime));
    r[REG::HOURS] = seconds / 3600;
    r[REG::MINUTES] = seconds / 60 % 60;
    r[REG::SECONDS] = seconds % 60;
    r[REG::PIECES] = board.columns * board.rows;
    r[REG::SCORE] = board.score;
    r[REG::SPEED_SUM] = board.speedSum;
    r[REG::HINTS] = board.hintsUsed;
    r[REG::ROTATION] = rotationAllowed ? 1 : 0;
}

void PUZZLE_PIECES_SYSTEM::LevelWin()
{
    if (pocket && pocket->open) {
        pocket->open = false;
        pocket->slide = -1;
        pocket->pocketButton->Activate(true);
    }
    winRecord = std::make_unique<REG>();
    if (player != nullptr) {
        TROPHY_RULES::GAME_FIGURES game;
        game.frameSize = board.frameSize;
        game.pieces = board.columns * board.rows;
        game.score = board.score;
        game.playTime = board.playTime;
        game.quickJoins = board.quickJoins;
        game.pocketUsed = board.pocketUsed;
        game.hintUsed = board.hintsUsed > 0;
        game.sortUsed = board.sortUsed;
        TROPHY_RULES::Award(*player, game, *winRecord);
    }
    FillRecord(*winRecord);
    {
        const QAL::PACK_SCOPE gui(GAME::Ctx().res.C_NAME_PACK_GUI, C_PAS_GUI);
        winWindow = std::make_unique<JDIALOGWIN>(GAME::Ctx().res.chSTBACK, "", comix, new REG(*winRecord), 25, 10, 10, 50);
    }
    winOpen = true;
    if (!savePath.empty())
        QAL::ifile.FileDel(savePath.c_str());
    QAL::Trace("Level win OK");
}

} // namespace GAME
