// A random player through the real frame loop: whatever it does, the game
// keeps running, every window it opened can still be closed, and the
// screens and windows it reached are the game's. The seed is printed so a
// failure can be run again.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "GameHarness.h"
#include "RandomPlayer.h"
#include "GAME/players/PUZZLE_PLAYER_PROFILE.h"
#include "GAME/screens/PUZZLE.h"

namespace {

GameHarness::OPTIONS SoakOptions()
{
    GameHarness::OPTIONS o;
    o.controller = true;
    return o;
}

// KUSOCHKI_SOAK_SEED replays another seed.
uint32_t Seed()
{
    const char* text = std::getenv("KUSOCHKI_SOAK_SEED");
    return text != nullptr ? static_cast<uint32_t>(std::strtoul(text, nullptr, 10)) : 20261214u;
}

} // namespace

TEST(Soak, ARandomPlayerNeitherCrashesNorGetsStuck)
{
    GameHarness h(SoakOptions());
    ASSERT_TRUE(h.ok);
    ASSERT_NE(puzzle, nullptr);
    h.game.framesPerSecond = 15;
    h.Frames(2);
    const uint32_t seed = Seed();
    RandomPlayer player(h, seed);
    // A first start opens the player window; the random player starts on the book.
    player.CloseEverything();
    SCOPED_TRACE("soak seed " + std::to_string(seed) + " (KUSOCHKI_SOAK_SEED replays it)");
    for (int i = 0; i < 600; ++i)
        player.Event();
    std::printf("soak seed %u: %d events; %s\n", seed, player.events, player.Summary().c_str());
    EXPECT_GT(player.seen.play, 0) << player.Summary();
    EXPECT_GT(player.seen.options + player.seen.settings + player.seen.boards + player.seen.trophies, 0)
        << player.Summary();
    EXPECT_TRUE(player.CloseEverything()) << "still open: " << RandomPlayer::Open() << "; " << player.Summary();
}
