// Trophy levels at the boundaries of every family, over the default
// thresholds the configuration is written with.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "GAME/context/CONTEXT.h"
#include "GAME/players/PUZZLE_PLAYER_PROFILE.h"
#include "GAME/scores/TROPHY_RULES.h"

using GAME::PUZZLE_PLAYER_PROFILE;
using GAME::REG;
using R = GAME::TROPHY_RULES;

namespace {

class TrophyRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        pugi::xml_document doc;
        GAME::DefaultConfig(doc);
        GAME::ReadConfig(doc, GAME::Ctx().cfg);
    }

    // A game that by itself reaches no level of any family.
    static R::GAME_FIGURES Quiet()
    {
        R::GAME_FIGURES g;
        g.frameSize = 4;
        g.pieces = 4;
        g.score = 10;
        g.playTime = 30.0f;
        g.pocketUsed = true;
        return g;
    }
    static int New(const REG& r, int family) { return r[REG::FIRST_TROPHY + family]; }
};

struct LIFETIME_CASE {
    int family;
    int before;     // the lifetime total before the game (the game adds `adds`)
    int adds;
    int level;      // expected level after
};

TEST_F(TrophyRules, LifetimeFamiliesCountThresholdsOneBelowAtAndAbove)
{
    const LIFETIME_CASE cases[] = {
        // collector: pieces collected 10, 100, 1000, 10000, 1000000
        {R::COLLECTOR, 5, 4, 0}, {R::COLLECTOR, 6, 4, 1}, {R::COLLECTOR, 7, 4, 1},
        {R::COLLECTOR, 95, 4, 1}, {R::COLLECTOR, 96, 4, 2}, {R::COLLECTOR, 98, 4, 2},
        {R::COLLECTOR, 995, 4, 2}, {R::COLLECTOR, 996, 4, 3},
        {R::COLLECTOR, 9995, 4, 3}, {R::COLLECTOR, 9996, 4, 4},
        {R::COLLECTOR, 999995, 4, 4}, {R::COLLECTOR, 999996, 4, 5}, {R::COLLECTOR, 999997, 4, 5},
        // jigsaw master: total score 10000, 100000, 1000000 (the game scores 10)
        {R::JIGSAW_MASTER, 9989, 10, 0}, {R::JIGSAW_MASTER, 9990, 10, 1}, {R::JIGSAW_MASTER, 9991, 10, 1},
        {R::JIGSAW_MASTER, 99989, 10, 1}, {R::JIGSAW_MASTER, 99990, 10, 2},
        {R::JIGSAW_MASTER, 999989, 10, 2}, {R::JIGSAW_MASTER, 999990, 10, 3}, {R::JIGSAW_MASTER, 999991, 10, 3},
        // meditation: play seconds 3600, 18000, 36000, 180000 (the game lasts 30 s)
        {R::MEDITATION, 3569, 30, 0}, {R::MEDITATION, 3570, 30, 1}, {R::MEDITATION, 3571, 30, 1},
        {R::MEDITATION, 17969, 30, 1}, {R::MEDITATION, 17970, 30, 2},
        {R::MEDITATION, 35969, 30, 2}, {R::MEDITATION, 35970, 30, 3},
        {R::MEDITATION, 179969, 30, 3}, {R::MEDITATION, 179970, 30, 4}, {R::MEDITATION, 179971, 30, 4},
        // inconstancy: puzzles completed 1, 5, 10, 20 (the game is one more)
        {R::INCONSTANCY, 0, 1, 1}, {R::INCONSTANCY, 3, 1, 1}, {R::INCONSTANCY, 4, 1, 2}, {R::INCONSTANCY, 5, 1, 2},
        {R::INCONSTANCY, 8, 1, 2}, {R::INCONSTANCY, 9, 1, 3}, {R::INCONSTANCY, 18, 1, 3},
        {R::INCONSTANCY, 19, 1, 4}, {R::INCONSTANCY, 20, 1, 4},
    };
    for (const LIFETIME_CASE& c : cases) {
        PUZZLE_PLAYER_PROFILE p;
        R::GAME_FIGURES g = Quiet();
        switch (c.family) {
        case R::COLLECTOR: p.piecesCollected = c.before; g.frameSize = c.adds; break;
        case R::JIGSAW_MASTER: p.totalScore = c.before; g.score = c.adds; break;
        case R::MEDITATION: p.playSeconds = c.before; g.playTime = static_cast<float>(c.adds) + 0.9f; break;
        case R::INCONSTANCY: p.puzzlesCompleted = c.before; break;
        default: FAIL();
        }
        // One level below the expected one is stored: a change is reported.
        p.trophies[c.family] = static_cast<uint8_t>(c.level > 0 ? c.level - 1 : 0);
        REG r;
        R::Award(p, g, r);
        SCOPED_TRACE("family " + std::to_string(c.family) + " before " + std::to_string(c.before));
        EXPECT_EQ(p.trophies[c.family], c.level);
        EXPECT_EQ(New(r, c.family), c.level);
    }
}

struct GAME_CASE {
    int family;
    int count;      // pieces of the game (endurance) or its quick joins (sage)
    int level;
};

TEST_F(TrophyRules, OneGameFamiliesCountThresholdsOneBelowAtAndAbove)
{
    const GAME_CASE cases[] = {
        {R::ENDURANCE, 9, 0}, {R::ENDURANCE, 10, 1}, {R::ENDURANCE, 11, 1},
        {R::ENDURANCE, 99, 1}, {R::ENDURANCE, 100, 2}, {R::ENDURANCE, 499, 2}, {R::ENDURANCE, 500, 3},
        {R::ENDURANCE, 999, 3}, {R::ENDURANCE, 1000, 4}, {R::ENDURANCE, 1001, 4},
        {R::SAGE, 4, 0}, {R::SAGE, 5, 1}, {R::SAGE, 6, 1}, {R::SAGE, 9, 1}, {R::SAGE, 10, 2},
        {R::SAGE, 14, 2}, {R::SAGE, 15, 3}, {R::SAGE, 29, 3}, {R::SAGE, 30, 4}, {R::SAGE, 49, 4},
        {R::SAGE, 50, 5}, {R::SAGE, 99, 5}, {R::SAGE, 100, 6}, {R::SAGE, 101, 6},
    };
    for (const GAME_CASE& c : cases) {
        PUZZLE_PLAYER_PROFILE p;
        R::GAME_FIGURES g = Quiet();
        (c.family == R::ENDURANCE ? g.pieces : g.quickJoins) = c.count;
        REG r;
        R::Award(p, g, r);
        SCOPED_TRACE("family " + std::to_string(c.family) + " count " + std::to_string(c.count));
        EXPECT_EQ(p.trophies[c.family], c.level);
        EXPECT_EQ(New(r, c.family), c.level);
    }
}

TEST_F(TrophyRules, OneGameFamiliesOnlyRiseAndReportOnlyARise)
{
    PUZZLE_PLAYER_PROFILE p;
    p.trophies[R::ENDURANCE] = 3;
    p.trophies[R::SAGE] = 4;
    R::GAME_FIGURES g = Quiet();
    g.pieces = 100;
    g.quickJoins = 30;
    REG r;
    R::Award(p, g, r);
    EXPECT_EQ(p.trophies[R::ENDURANCE], 3);
    EXPECT_EQ(p.trophies[R::SAGE], 4);
    EXPECT_EQ(New(r, R::ENDURANCE), 0);
    EXPECT_EQ(New(r, R::SAGE), 0) << "the level held already is not news";
}

TEST_F(TrophyRules, LordNeedsMoreThan199PiecesWithoutPocketHintOrSortAndComesOnce)
{
    struct CASE {
        int pieces;
        bool pocket, hint, sort;
        int lord;
    } cases[] = {
        {199, false, false, false, 0}, {200, false, false, false, 1}, {201, false, false, false, 1},
        {200, true, false, false, 0},  {200, false, true, false, 0},  {200, false, false, true, 0},
    };
    for (const CASE& c : cases) {
        PUZZLE_PLAYER_PROFILE p;
        R::GAME_FIGURES g = Quiet();
        g.pieces = c.pieces;
        g.pocketUsed = c.pocket;
        g.hintUsed = c.hint;
        g.sortUsed = c.sort;
        REG r;
        R::Award(p, g, r);
        EXPECT_EQ(p.trophies[R::LORD], c.lord) << c.pieces << c.pocket << c.hint << c.sort;
        EXPECT_EQ(New(r, R::LORD), c.lord);
        REG again;
        R::Award(p, g, again);
        EXPECT_EQ(New(again, R::LORD), 0) << "never reported twice";
    }
}

TEST_F(TrophyRules, AFirstWinOfTwelvePiecesEarnsCollectorEnduranceAndInconstancyOnly)
{
    PUZZLE_PLAYER_PROFILE p;
    R::GAME_FIGURES g;
    g.frameSize = g.pieces = 12;
    g.score = 300;
    g.playTime = 90.0f;
    g.quickJoins = 4;
    REG r;
    R::Award(p, g, r);
    const int expected[7] = {1, 0, 1, 0, 1, 0, 0};
    for (int f = 0; f < R::FAMILIES; ++f)
        EXPECT_EQ(New(r, f), expected[f]) << "family " << f;
    EXPECT_EQ(p.piecesCollected, 12);
    EXPECT_EQ(p.totalScore, 300);
    EXPECT_EQ(p.playSeconds, 90);
    EXPECT_EQ(p.puzzlesCompleted, 1);
}

TEST_F(TrophyRules, ARaisedThresholdTakesALifetimeLevelBackAndReportsIt)
{
    PUZZLE_PLAYER_PROFILE p;
    p.piecesCollected = 150;
    p.trophies[R::COLLECTOR] = 2;
    GAME::Ctx().cfg.COLLECTOR_2 = 1000;
    REG r;
    R::Award(p, Quiet(), r);
    EXPECT_EQ(p.trophies[R::COLLECTOR], 1);
    EXPECT_EQ(New(r, R::COLLECTOR), 1);
}

TEST_F(TrophyRules, LifetimeTotalsStopAtTheLargestIntInsteadOfWrapping)
{
    PUZZLE_PLAYER_PROFILE p;
    p.totalScore = 2147483600;
    R::GAME_FIGURES g = Quiet();
    g.score = 1000;
    REG r;
    R::Award(p, g, r);
    EXPECT_EQ(p.totalScore, 2147483647);
    EXPECT_EQ(p.trophies[R::JIGSAW_MASTER], 3);
}

} // namespace
