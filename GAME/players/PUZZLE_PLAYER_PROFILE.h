#pragma once
// A player's settings and lifetime totals: the 76-byte record kept as the
// player's settings file, byte for byte as it lies in memory.
#include <cstddef>
#include <cstdint>

// Bytes of a player's name; the name is also the player's folder.
inline constexpr int C_MAX_NAME_LENGHT = 20;

namespace GAME {

struct PUZZLE_PLAYER_PROFILE {
    static constexpr int TROPHY_FAMILIES = 7;  // collector, jigsaw master, endurance, meditation,
                                               // inconstancy, sage, lord
    // The highest level of each family, in that order: a stored level
    // beyond it is damage.
    static constexpr uint8_t LAST_TROPHY_LEVEL[TROPHY_FAMILIES] = {5, 3, 4, 4, 4, 6, 1};

    int32_t screen = 0;            // chosen resolution, 0 = the system's
    bool fullScreen = false;
    bool fastCollector = false;    // quick place
    uint8_t reserved6[2] = {};
    uint32_t background = 0xFFFFFFFFu;  // play-field colour
    uint8_t trophies[TROPHY_FAMILIES] = {};
    uint8_t reserved19 = 0;
    float musicVolume = 0.3f;
    float soundVolume = 0.3f;
    char nameSlot[C_MAX_NAME_LENGHT] = {};  // never filled by the game
    bool customCursor = true;
    bool showFaq = true;
    uint8_t reserved50[2] = {};
    int32_t playSeconds = 0;
    int32_t puzzlesCompleted = 0;
    int32_t totalScore = 0;
    int32_t piecesCollected = 0;
    int32_t reserved68 = 0;
    uint8_t reserved72[4] = {};
};

static_assert(sizeof(PUZZLE_PLAYER_PROFILE) == 76);
static_assert(offsetof(PUZZLE_PLAYER_PROFILE, background) == 8);
static_assert(offsetof(PUZZLE_PLAYER_PROFILE, trophies) == 12);
static_assert(offsetof(PUZZLE_PLAYER_PROFILE, musicVolume) == 20);
static_assert(offsetof(PUZZLE_PLAYER_PROFILE, nameSlot) == 28);
static_assert(offsetof(PUZZLE_PLAYER_PROFILE, customCursor) == 48);
static_assert(offsetof(PUZZLE_PLAYER_PROFILE, playSeconds) == 52);
static_assert(offsetof(PUZZLE_PLAYER_PROFILE, piecesCollected) == 64);

} // namespace GAME
