#include "GAME/scores/TROPHY_RULES.h"

#include <algorithm>
#include <limits>

#include "GAME/context/CONTEXT.h"
#include "GAME/players/PUZZLE_PLAYER_PROFILE.h"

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
    case COLLECTOR: return {{GAME::Ctx().cfg.COLLECTOR_1, GAME::Ctx().cfg.COLLECTOR_2, GAME::Ctx().cfg.COLLECTOR_3, GAME::Ctx().cfg.COLLECTOR_4, GAME::Ctx().cfg.COLLECTOR_5}, 5};
    case JIGSAW_MASTER: return {{GAME::Ctx().cfg.JIGSAW_MASTER_1, GAME::Ctx().cfg.JIGSAW_MASTER_2, GAME::Ctx().cfg.JIGSAW_MASTER_3}, 3};
    case ENDURANCE: return {{GAME::Ctx().cfg.ENDURANCE_1, GAME::Ctx().cfg.ENDURANCE_2, GAME::Ctx().cfg.ENDURANCE_3, GAME::Ctx().cfg.ENDURANCE_4}, 4};
    case MEDITATION: return {{GAME::Ctx().cfg.MEDITATION_1, GAME::Ctx().cfg.MEDITATION_2, GAME::Ctx().cfg.MEDITATION_3, GAME::Ctx().cfg.MEDITATION_4}, 4};
    case INCONSTANCY: return {{GAME::Ctx().cfg.BICH_1, GAME::Ctx().cfg.BICH_2, GAME::Ctx().cfg.BICH_3, GAME::Ctx().cfg.BICH_4}, 4};
    case SAGE: return {{GAME::Ctx().cfg.SAGE_1, GAME::Ctx().cfg.SAGE_2, GAME::Ctx().cfg.SAGE_3, GAME::Ctx().cfg.SAGE_4, GAME::Ctx().cfg.SAGE_5, GAME::Ctx().cfg.SAGE_6}, 6};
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
