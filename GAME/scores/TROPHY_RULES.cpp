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

TROPHY_RULES::THRESHOLDS TROPHY_RULES::Thresholds(int family)
{
    // Read at each call: the configuration is filled after start-up.
    switch (family) {
    case COLLECTOR: return {{COLLECTOR_1, COLLECTOR_2, COLLECTOR_3, COLLECTOR_4, COLLECTOR_5}, 5};
    case JIGSAW_MASTER: return {{JIGSAW_MASTER_1, JIGSAW_MASTER_2, JIGSAW_MASTER_3}, 3};
    case ENDURANCE: return {{ENDURANCE_1, ENDURANCE_2, ENDURANCE_3, ENDURANCE_4}, 4};
    case MEDITATION: return {{MEDITATION_1, MEDITATION_2, MEDITATION_3, MEDITATION_4}, 4};
    case INCONSTANCY: return {{BICH_1, BICH_2, BICH_3, BICH_4}, 4};
    case SAGE: return {{SAGE_1, SAGE_2, SAGE_3, SAGE_4, SAGE_5, SAGE_6}, 6};
    default: return {};
    }
}

int TROPHY_RULES::LastLevel(int family)
{
    if (family == LORD)
        return 1;
    return family >= 0 && family < FAMILIES ? Thresholds(family).count : 0;
}

int32_t TROPHY_RULES::AddCapped(int32_t total, int64_t more)
{
    // A lifetime total never wraps into the negative.
    const int64_t sum = static_cast<int64_t>(total) + std::clamp<int64_t>(more, 0, std::numeric_limits<int32_t>::max());
    return static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
}

void TROPHY_RULES::Award(PUZZLE_PLAYER_PROFILE& player, const GAME_FIGURES& game, REG& record)
{
    for (int f = 0; f < FAMILIES; ++f)
        record[REG::FIRST_TROPHY + f] = 0;
    player.piecesCollected = AddCapped(player.piecesCollected, game.frameSize);
    player.totalScore = AddCapped(player.totalScore, game.score);
    player.playSeconds = AddCapped(player.playSeconds, WIN_FIGURES::WholeSeconds(game.playTime));
    player.puzzlesCompleted = AddCapped(player.puzzlesCompleted, 1);

    const auto level = [](int family, int64_t value) {
        const THRESHOLDS t = Thresholds(family);
        return LevelOf(value, t.values, t.count);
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
