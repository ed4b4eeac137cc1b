#include "GAME/scores/TROPHY_RULES.h"

#include <algorithm>
#include <limits>

#include "GAME/players/PUZZLE_PLAYER_PROFILE.h"
#include "ST/files/ConfigFile.h"

namespace GAME {

int TROPHY_RULES::LevelOf(int64_t value, const int* thresholds, int count)
{
    int level = 0;
    for (int i = 0; i < count; ++i)
        if (value >= thresholds[i])
            level = i + 1;
    return level;
}

const int* TROPHY_RULES::Thresholds(int family, int& count)
{
    // Read at each call: the configuration is filled after start-up.
    static int table[SAGE + 1][6];
    const int* source[SAGE + 1][6] = {
        {&COLLECTOR_1, &COLLECTOR_2, &COLLECTOR_3, &COLLECTOR_4, &COLLECTOR_5},
        {&JIGSAW_MASTER_1, &JIGSAW_MASTER_2, &JIGSAW_MASTER_3},
        {&ENDURANCE_1, &ENDURANCE_2, &ENDURANCE_3, &ENDURANCE_4},
        {&MEDITATION_1, &MEDITATION_2, &MEDITATION_3, &MEDITATION_4},
        {&BICH_1, &BICH_2, &BICH_3, &BICH_4},
        {&SAGE_1, &SAGE_2, &SAGE_3, &SAGE_4, &SAGE_5, &SAGE_6},
    };
    static constexpr int counts[SAGE + 1] = {5, 3, 4, 4, 4, 6};
    if (family < 0 || family > SAGE) {
        count = 0;
        return nullptr;
    }
    count = counts[family];
    for (int i = 0; i < count; ++i)
        table[family][i] = *source[family][i];
    return table[family];
}

int32_t TROPHY_RULES::AddCapped(int32_t total, int64_t more)
{
    // A lifetime total never wraps into the negative.
    const int64_t sum = static_cast<int64_t>(total) + std::max<int64_t>(more, 0);
    return static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
}

void TROPHY_RULES::Award(PUZZLE_PLAYER_PROFILE& player, const GAME_FIGURES& game, REG& record)
{
    for (int f = 0; f < FAMILIES; ++f)
        record[REG::FIRST_TROPHY + f] = 0;
    player.piecesCollected = AddCapped(player.piecesCollected, game.frameSize);
    player.totalScore = AddCapped(player.totalScore, game.score);
    player.playSeconds = AddCapped(player.playSeconds, static_cast<int64_t>(game.playTime));
    player.puzzlesCompleted = AddCapped(player.puzzlesCompleted, 1);

    const auto level = [](int family, int64_t value) {
        int count = 0;
        const int* t = Thresholds(family, count);
        return LevelOf(value, t, count);
    };
    const auto follow = [&](int family, int reached) {
        if (reached == player.trophies[family])
            return;
        player.trophies[family] = static_cast<uint8_t>(reached);
        record[REG::FIRST_TROPHY + family] = reached;
    };
    const auto rise = [&](int family, int reached) {
        if (reached <= player.trophies[family])
            return;
        player.trophies[family] = static_cast<uint8_t>(reached);
        record[REG::FIRST_TROPHY + family] = reached;
    };
    follow(COLLECTOR, level(COLLECTOR, player.piecesCollected));
    follow(JIGSAW_MASTER, level(JIGSAW_MASTER, player.totalScore));
    rise(ENDURANCE, level(ENDURANCE, game.pieces));
    follow(MEDITATION, level(MEDITATION, player.playSeconds));
    follow(INCONSTANCY, level(INCONSTANCY, player.puzzlesCompleted));
    rise(SAGE, level(SAGE, game.quickJoins));
    if (game.pieces > LORD_PIECES && !game.pocketUsed && !game.hintUsed && !game.sortUsed)
        rise(LORD, 1);
}

} // namespace GAME
