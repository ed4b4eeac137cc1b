// Joins as the player hears and sees them: the board books them, the play
// field plays their sounds and shows their points.
#include <string>

#include "GAME/shared/Effects.h"
#include "GAME/shared/Sounds.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"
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
            scoreView.SetScore(board.score);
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

// The pieces are cut at the picture's own size, so home is the picture
// drawn unscaled about its hot spot at (cx, cy): each piece's centre over
// the middle texel of its cell, whatever scale the set-up screen showed.
JST::iPOINT PUZZLE_PIECES_SYSTEM::HomeCorner(float cx, float cy) const
{
    return {static_cast<int>(cx) - picture->hotSpot.x + board.pieces[0]->cellW / 2,
            static_cast<int>(cy) - picture->hotSpot.y + board.pieces[0]->cellH / 2};
}

// Home is where the piece lies in the picture centred on the screen.
bool PUZZLE_PIECES_SYSTEM::TestFastCollector(int index)
{
    if (board.pieces.empty() || !picture)
        return false;
    const JST::iPOINT corner = HomeCorner(static_cast<float>(QAL::TheGame()->GetScreenWidth() / 2),
                                          static_cast<float>(QAL::TheGame()->GetScreenHeight() / 2));
    return board.TestFastCollector(index, corner);
}

} // namespace GAME
