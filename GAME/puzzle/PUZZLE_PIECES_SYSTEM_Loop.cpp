// The frame loop of play: what happens every update, the timed animations
// after joins, and the end of a finished puzzle.
#include <algorithm>
#include <cmath>
#include <ctime>

#include "GAME/Effects.h"
#include "GAME/players/PUZZLE_PLAYER_PROFILE.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/scores/JDIALOGWIN.h"
#include "GAME/scores/TROPHY_RULES.h"
#include "GAME/SharedArt.h"
#include "GAME/screens/MenuActions.h"
#include "ST/app/Globals.h"
#include "ST/app/ST_GAME.h"
#include "ST/core/Trace.h"
#include "ST/files/iFile.h"
#include "ST/files/PACK_SCOPE.h"
#include "ST/files/PackPasswords.h"
#include "ST/files/ResourceFile.h"

namespace GAME {

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kFlashEvery = 0.3f;   // seconds per win flash

} // namespace

int PUZZLE_PIECES_SYSTEM::UpdatePlay()
{
    // Clocks of real time: they count the time the loop waited too.
    const float clockDt = Game->GetClockDt();
    playTime += clockDt;
    timeSinceJoin += clockDt;
    scoreView.Update();
    Routin();
    if (borderButtonUp) {
        // The frame closed: border-only view is over, its button comes up.
        borderButtonUp = false;
        OffButtonRenderBorder();
    }
    UpdateEffects();
    if (!effects.empty())
        Game->RequestFrame();
    if (selecting)
        CheckTheSelection();
    if (flashIndex == -2) {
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
            pocketUsed = true;
            HelpOff();
            ResetAllocation();
            selecting = false;
            return 0;
        }
        if (r == -2)
            return 0;
    }
    const int r = PlayerActivity();
    if (r == RESULT_POCKET_HELP || r == RESULT_HINT_ENDED || r == RESULT_FRAME_CLOSED || r == RESULT_MAGNIFIER_OFF)
        return r;
    return joinsMissing == 1 ? 1 : 0;
}

void PUZZLE_PIECES_SYSTEM::Routin()
{
    const float dt = Game->GetDt();
    const JST::iPOINT pocketSize = pocket ? JST::iPOINT{pocket->pocketWidth, pocket->pocketHeight} : JST::iPOINT{};
    const bool moving = board.Upkeep(dt, pocket ? &pocketSize : nullptr);
    EmitHintSparkles();
    if (FrameComplete())
        BorderToCenter();
    RunTimers(dt);
    hintTimer += dt;
    if (trail)
        trail->angle += 6.0f * dt;
    // Pieces on the move, the glow and wave after a join, the win flashes
    // and the hint's sparkles all change the next frame (the turning trail
    // head is drawn by the effects, which ask for themselves).
    if (moving || glowGroup != -1 || waveIndex >= 0 || flashIndex >= 0 || helpActive)
        Game->RequestFrame();
}

void PUZZLE_PIECES_SYSTEM::EmitHintSparkles()
{
    const float every = static_cast<float>(pieces.size()) * 0.003f;
    if (!helpActive || partHelp == nullptr || hintTimer < every)
        return;
    hintTimer = 0.0f;
    for (const PUZZLE_PIECES* p : pieces) {
        if (!IsHinted(*p))
            continue;
        const JST::fPOINT at = ShownAt(*p);
        partHelp->zoneRadius = static_cast<int>(std::min(0.7f * static_cast<float>(p->cellW),
                                                         0.7f * static_cast<float>(p->cellH)));
        partHelp->ShootAt(1, static_cast<int>(at.x), static_cast<int>(at.y));
    }
}

void PUZZLE_PIECES_SYSTEM::RunTimers(float dt)
{
    if (glowTimer > kPi) {
        glowTimer = 0.0f;
        glowGroup = -1;
    }
    if (glowGroup != -1)
        glowTimer += kPi * dt;
    if (waveIndex >= 0) {
        waveTimer += dt;
        if (waveTimer > waveStep) {
            waveTimer = 0.0f;
            if (++waveIndex >= static_cast<int>(borderRing.size()))
                waveIndex = -2;
        }
    }
    if (flashIndex >= 0) {
        flashTimer += dt;
        if (flashTimer > kFlashEvery) {
            flashTimer = 0.0f;
            if (flashCount > 0 && !pieces.empty()) {
                --flashCount;
                flashIndex = Game->random.GetRandomI(0, static_cast<int>(pieces.size()) - 1, 0);
            } else {
                flashIndex = -2;
            }
        }
    }
}

// The finished frame turns upright and settles where the picture would be.
void PUZZLE_PIECES_SYSTEM::BorderToCenter()
{
    SetFrame();
    if (pieces.empty() || !picture || pieces[0]->group == 0)
        return;
    PUZZLE_PIECES& corner = *pieces[0];
    if (corner.rotation != 0 && !corner.IsTurning()) {
        const JST::fPOINT c = corner.GetPos();
        RotStr(corner.group, c.x, c.y);
    }
    const JST::iPOINT home = HomeCorner(picture->pos.x, picture->pos.y);
    const JST::fPOINT at = corner.GetPos();
    MoveStr(corner.group, static_cast<float>(home.x) - at.x, static_cast<float>(home.y) - at.y, true);
}

void PUZZLE_PIECES_SYSTEM::FillRecord(REG& r) const
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    r[REG::DAY] = local.tm_mday;
    r[REG::MONTH] = local.tm_mon + 1;
    r[REG::YEAR] = local.tm_year + 1900;
    const int seconds = static_cast<int>(TROPHY_RULES::WholeSeconds(playTime));
    r[REG::HOURS] = seconds / 3600;
    r[REG::MINUTES] = seconds / 60 % 60;
    r[REG::SECONDS] = seconds % 60;
    r[REG::PIECES] = columns * rows;
    r[REG::SCORE] = score;
    r[REG::SPEED_SUM] = speedSum;
    r[REG::HINTS] = hintsUsed;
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
        game.frameSize = frameSize;
        game.pieces = columns * rows;
        game.score = score;
        game.playTime = playTime;
        game.quickJoins = quickJoins;
        game.pocketUsed = pocketUsed;
        game.hintUsed = hintsUsed > 0;
        game.sortUsed = sortUsed;
        TROPHY_RULES::Award(*player, game, *winRecord);
    }
    FillRecord(*winRecord);
    {
        const QAL::PACK_SCOPE gui(C_NAME_PACK_GUI, C_PAS_GUI);
        winWindow = std::make_unique<JDIALOGWIN>(chSTBACK, "", comix, new REG(*winRecord), 25, 10, 10, 50);
    }
    winOpen = true;
    if (!savePath.empty())
        QAL::ifile.FileDel(savePath.c_str());
    QAL::Trace("Level win OK");
}

} // namespace GAME
