// A saved puzzle: a file the game accepts is one it can write back whole,
// and one it can play on: a few joins and the win on a small cut, with the
// counters as a resume brings them, and the trophy rules after it. Counters
// that overflowed anywhere on the way would stop the instrumented build.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "FuzzFile.h"
#include "GAME/players/PUZZLE_PLAYER_PROFILE.h"
#include "GAME/puzzle/CUT_LAYOUT.h"
#include "GAME/puzzle/PUZZLE_BOARD.h"
#include "GAME/puzzle/PUZZLE_STATE.h"
#include "GAME/puzzle/REG.h"
#include "GAME/scores/TROPHY_RULES.h"

namespace {

using GAME::PUZZLE_BOARD;

// Three by two pieces of 100 pixels, laid once.
const PUZZLE_BOARD& Prototype()
{
    static const PUZZLE_BOARD prototype = [] {
        PUZZLE_BOARD b;
        b.SetClip(1024, 768);
        b.Lay(GAME::CUT_LAYOUT::Make(300, 200, 2, 0.0f));
        return b;
    }();
    return prototype;
}

void Trap(bool failed)
{
    if (failed)
        __builtin_trap();
}

void Play(GAME::PUZZLE_STATE state)
{
    PUZZLE_BOARD board = Prototype();
    const int cut = static_cast<int>(board.pieces.size());
    state.KeepInRange(cut);
    for (size_t i = 0; i < state.pieces.size() && i < board.pieces.size(); ++i)
        board.pieces[i]->group = state.pieces[i].group;
    board.timeSinceJoin = state.timeSinceJoin;
    board.borderParts = state.borderParts;
    board.joinsMade = state.joinsMade;
    board.score = state.score;
    board.speedSum = state.speedSum;
    board.quickJoins = state.quickJoins;
    board.frameSize = state.frameSize;
    board.groupCounter = state.groupCounter;
    for (const GAME::BOARD_PIECE* p : board.pieces)
        board.groupCounter = std::max(board.groupCounter, p->group);
    board.joinsMissing = board.Parts();
    // Every piece at home, upright: each drop joins what it meets.
    for (GAME::BOARD_PIECE* p : board.pieces)
        p->SetPos(300 + p->cellW * p->column, 300 + p->cellH * p->row);
    for (GAME::BOARD_PIECE* p : board.pieces) {
        while (board.Banzai(board.IndexOf(p)))
            board.timeSinceJoin += 0.001f;
        board.TakeEvents();
    }
    Trap(board.joinsMissing != 1 || board.score < 0 || board.speedSum < 0);

    GAME::PUZZLE_PLAYER_PROFILE player;
    player.totalScore = std::numeric_limits<int32_t>::max() - 7;
    player.playSeconds = std::numeric_limits<int32_t>::max() - 7;
    GAME::TROPHY_RULES::GAME_FIGURES game;
    game.frameSize = board.frameSize;
    game.pieces = cut;
    game.score = board.score;
    game.playTime = state.playTime;
    game.quickJoins = board.quickJoins;
    GAME::REG record;
    GAME::TROPHY_RULES::Award(player, game, record);
    Trap(player.totalScore < 0 || player.playSeconds < 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = FuzzFile("1.pzl", data, size);
    GAME::PUZZLE_STATE state;
    std::string why;
    if (!state.Read(path, why))
        return 0;
    const std::string again = state.Xml();
    FuzzFile("2.pzl", reinterpret_cast<const uint8_t*>(again.data()), again.size());
    GAME::PUZZLE_STATE reread;
    if (!reread.Read(FuzzFolder() + "/2.pzl", why) || reread.Xml() != again)
        __builtin_trap();
    Play(state);
    return 0;
}
