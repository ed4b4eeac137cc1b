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

namespace {

// A family's thresholds, as many as its levels: a list of the wrong length
// does not build.
template <int Family, typename... Values>
TROPHY_RULES::THRESHOLDS ThresholdsListed(Values... values)
{
    static_assert(sizeof...(Values) == PUZZLE_PLAYER_PROFILE::LAST_TROPHY_LEVEL[Family]);
    return {{values...}, static_cast<int>(sizeof...(Values))};
}

} // namespace

TROPHY_RULES::THRESHOLDS TROPHY_RULES::Thresholds(int family)
{
    static_assert(FAMILIES == PUZZLE_PLAYER_PROFILE::TROPHY_FAMILIES);
    // Read at each call: the configuration is filled after start-up.
    const CONFIG_VALUES& c = Ctx().cfg;
    switch (family) {
    case COLLECTOR:
        return ThresholdsListed<COLLECTOR>(c.COLLECTOR_1, c.COLLECTOR_2, c.COLLECTOR_3, c.COLLECTOR_4, c.COLLECTOR_5);
    case JIGSAW_MASTER: return ThresholdsListed<JIGSAW_MASTER>(c.JIGSAW_MASTER_1, c.JIGSAW_MASTER_2, c.JIGSAW_MASTER_3);
    case ENDURANCE: return ThresholdsListed<ENDURANCE>(c.ENDURANCE_1, c.ENDURANCE_2, c.ENDURANCE_3, c.ENDURANCE_4);
    case MEDITATION:
        return ThresholdsListed<MEDITATION>(c.MEDITATION_1, c.MEDITATION_2, c.MEDITATION_3, c.MEDITATION_4);
    case INCONSTANCY: return ThresholdsListed<INCONSTANCY>(c.BICH_1, c.BICH_2, c.BICH_3, c.BICH_4);
    case SAGE: return ThresholdsListed<SAGE>(c.SAGE_1, c.SAGE_2, c.SAGE_3, c.SAGE_4, c.SAGE_5, c.SAGE_6);
    default: return {};
    }
}

int TROPHY_RULES::LastLevel(int family)
{
    return family >= 0 && family < FAMILIES ? PUZZLE_PLAYER_PROFILE::LAST_TROPHY_LEVEL[family] : 0;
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
