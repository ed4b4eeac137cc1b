// Joins as the player hears and sees them: the board books them, the play
// field plays their sounds and shows their points.
#include <string>

#include "GAME/Effects.h"
#include "GAME/Sounds.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"
#include "ST/app/Globals.h"
#include "ST/app/ST_GAME.h"

namespace GAME {

namespace {

QAL::ST_A* SoundOf(BOARD_EVENT::SOUND sound)
{
    switch (sound) {
    case BOARD_EVENT::SOUND_LO: return eConLo;
    case BOARD_EVENT::SOUND_MI: return eConMi;
    case BOARD_EVENT::SOUND_HI: return eConHi;
    default: return nullptr;
    }
}

} // namespace

// What the board's joins set off: sounds, the rolling score, the glue burst
// with its points and trail.
void PUZZLE_PIECES_SYSTEM::TellEvents()
{
    for (const BOARD_EVENT& e : board.TakeEvents()) {
        switch (e.kind) {
        case BOARD_EVENT::SCORED:
            if (QAL::ST_A* sound = SoundOf(e.sound))
                PlaySound(sound);
            scoreView.SetScore(score);
            break;
        case BOARD_EVENT::JOINED:
            if (partGlue != nullptr)
                partGlue->zoneRadius = e.radius;
            eCreateGlue(e.x, e.y, "+" + std::to_string(e.points));
            break;
        case BOARD_EVENT::WIN:
            PlaySound(eLevelWin);
            break;
        }
    }
}

void PUZZLE_PIECES_SYSTEM::Campai(int a, int b)
{
    board.Campai(a, b);
    TellEvents();
}

bool PUZZLE_PIECES_SYSTEM::Banzai(int index)
{
    const bool joined = board.Banzai(index);
    TellEvents();
    return joined;
}

void PUZZLE_PIECES_SYSTEM::GlueNstr(int index)
{
    board.GlueNstr(index);
    TellEvents();
}

int PUZZLE_PIECES_SYSTEM::CalculateRegistr(int a, int b)
{
    const int points = board.CalculateRegistr(a, b);
    TellEvents();
    return points;
}

JST::iPOINT PUZZLE_PIECES_SYSTEM::HomeCorner(float cx, float cy) const
{
    const float w = static_cast<float>(picture->size.x) * picture->scale.x;
    const float h = static_cast<float>(picture->size.y) * picture->scale.y;
    const float cw = static_cast<float>(pieces[0]->cellW);
    const float ch = static_cast<float>(pieces[0]->cellH);
    return {static_cast<int>(cx - w / 2.0f + cw / 2.0f), static_cast<int>(cy - h / 2.0f + ch / 2.0f)};
}

// Home is where the piece lies in the picture centred on the screen.
bool PUZZLE_PIECES_SYSTEM::TestFastCollector(int index)
{
    if (pieces.empty() || !picture)
        return false;
    const JST::iPOINT corner = HomeCorner(static_cast<float>(Game->GetScreenWidth() / 2),
                                          static_cast<float>(Game->GetScreenHeight() / 2));
    return board.TestFastCollector(index, corner);
}

} // namespace GAME
