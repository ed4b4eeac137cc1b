#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "CaptureStdout.h"
#include "ParticleGame.h"
#include "ST/gfx/PARTIC.h"
#include "DefaultImage.h"

using QAL::JPENUM;
using QAL::PARTIC;
using QAL::QALPARTICLE;

namespace {


class Emitter : public ParticleGame {};

} // namespace

TEST_F(Emitter, IsBuiltStoppedAndEmptyWithTheFallPreset)
{
    PARTIC p(nullptr, kImg, 7);
    EXPECT_FALSE(p.firing);
    EXPECT_EQ(p.sys.count, 0);
    EXPECT_EQ(p.sys.first, nullptr);
    EXPECT_EQ(p.sys.maxCount, 7);
    EXPECT_FLOAT_EQ(p.sys.size, 0.3f);
    EXPECT_EQ(p.startColor, 0xFF003399u);
    EXPECT_FLOAT_EQ(p.sys.rate, 1.0f);
    EXPECT_EQ(p.sys.blend, QAL::JENUM::BLEND_POINT_ADD);
    EXPECT_FLOAT_EQ(p.emitX, 100.0f) << "the screen's middle";
    EXPECT_FLOAT_EQ(p.tpl.y, 50.0f);
}

TEST_F(Emitter, PresetsLoadTheirValuesAndUnknownOnesDrift)
{
    struct Case {
        int preset;
        float size, spread, life, vx, vy, ax, ay, wobble, freq;
        uint32_t start, mid, end;
        float rate;
    };
    const Case cases[] = {
        {0, 0.15f, 2.5132742f, 3.5f, 3, 8, 6, 10, 1, 10, 0x00FF2400, 0xFFFF2400, 0x0003C03C, 15},
        {1, 0.5f, 1.5707964f, 4, 0, 5, 0, -8, 1, 10, 0xFFFF2400, 0xFFFF2400, 0xFFFF2400, 100},
        {2, 0.12f, 6.2831855f, 1.8f, 15, 0, 0, 0, 2, 20, 0x00FF2400, 0xFFCFB53B, 0x00CCFF00, 42},
        {3, 0.3f, 0, 5, 0, 5, 0, 15, 0, 10, 0xFF003399, 0x006077A6, 0xFFFFFFFF, 1},
        {4, 0.15f, 2.5132742f, 3.5f, 3, 8, 6, 10, 1, 10, 0x00FF2400, 0xFFFF2400, 0x0003C03C, 15},
        {-1, 0.15f, 2.5132742f, 3.5f, 3, 8, 6, 10, 1, 10, 0x00FF2400, 0xFFFF2400, 0x0003C03C, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("preset " + std::to_string(c.preset));
        PARTIC p(nullptr, kImg, 0);
        p.SetEmission(42);  // the burst preset keeps the rate it finds
        p.tpl.z = p.tpl.age = p.tpl.vz = p.tpl.slowdown = p.tpl.az = 9;
        p.SetType(static_cast<JPENUM>(c.preset));
        EXPECT_FLOAT_EQ(p.sys.size, c.size);
        EXPECT_FLOAT_EQ(p.sys.spread, c.spread);
        EXPECT_FLOAT_EQ(p.tpl.life, c.life);
        EXPECT_FLOAT_EQ(p.tpl.vx, c.vx);
        EXPECT_FLOAT_EQ(p.tpl.vy, c.vy);
        EXPECT_FLOAT_EQ(p.tpl.ax, c.ax);
        EXPECT_FLOAT_EQ(p.tpl.ay, c.ay);
        for (float w : p.tpl.wobble)
            EXPECT_FLOAT_EQ(w, c.wobble);
        EXPECT_FLOAT_EQ(p.tpl.wobbleFreq, c.freq);
        EXPECT_EQ(p.startColor, c.start);
        EXPECT_EQ(p.midColor, c.mid);
        EXPECT_EQ(p.endColor, c.end);
        EXPECT_EQ(p.tpl.color, c.start);
        EXPECT_FLOAT_EQ(p.sys.rate, c.rate);
        EXPECT_FLOAT_EQ(p.sys.interval, 1.0f / c.rate);
        EXPECT_EQ(p.tpl.z + p.tpl.age + p.tpl.vz + p.tpl.slowdown + p.tpl.az, 0.0f);
        EXPECT_FLOAT_EQ(p.tpl.maxSpeed, 100.0f);
        EXPECT_EQ(p.tpl.alive, 1);
    }
}

TEST_F(Emitter, SetTypeDropsParticlesAndStopsEmission)
{
    PARTIC p(nullptr, kImg, 10);
    p.ShootAt(5, 1, 2);
    p.burstCount = 3;
    p.Feuer();
    p.SetPos(7, 8);
    p.tpl.x = 3;
    game.middle = {20, 30};
    p.SetType(QAL::JP_FLAME);
    EXPECT_EQ(p.sys.count, 0);
    EXPECT_EQ(p.sys.first, nullptr);
    EXPECT_EQ(p.burstCount, 0);
    EXPECT_FALSE(p.firing);
    EXPECT_FLOAT_EQ(p.emitX, 20.0f);
    EXPECT_FLOAT_EQ(p.emitY, 30.0f);
    EXPECT_FLOAT_EQ(p.tpl.x, 20.0f);
    EXPECT_FLOAT_EQ(p.tpl.y, 30.0f);
}

TEST_F(Emitter, ContinuousEmissionMakesOneParticlePerIntervalAtMost)
{
    PARTIC p(nullptr, kImg, 100);
    p.SetType(QAL::JP_DRIFT);
    p.SetEmission(10);  // every 0.1 s
    p.SetPos(40, 60);
    Step(p, 0.08f);
    EXPECT_EQ(p.sys.count, 0) << "not firing yet";
    p.Feuer();
    EXPECT_EQ(p.sys.count, 0) << "no burst after SetType";
    Step(p, 0.04f);  // 0.12 s since SetEmission
    ASSERT_EQ(p.sys.count, 1);
    EXPECT_FLOAT_EQ(p.emitTime, 0.0f);
    const QALPARTICLE* made = p.sys.first;
    EXPECT_FLOAT_EQ(made->age, 0.04f) << "advanced in the update that made it";
    EXPECT_NEAR(made->x, 40.0f, 1.0f);

    Step(p, 0.05f);
    Step(p, 0.04f);
    EXPECT_EQ(p.sys.count, 1);
    Step(p, 0.02f);
    EXPECT_EQ(p.sys.count, 2);

    Step(p, 0.18f);  // nearly two intervals
    EXPECT_EQ(p.sys.count, 3) << "a long frame makes only one";
    EXPECT_FLOAT_EQ(p.emitTime, 0.0f) << "the surplus is dropped";
    Step(p, 0.05f);
    EXPECT_EQ(p.sys.count, 3);

    p.Stoppen();
    for (int i = 0; i < 10; ++i)
        Step(p, 0.1f);
    EXPECT_EQ(p.sys.count, 3);
}

TEST_F(Emitter, NoContinuousEmissionWithoutRateOrRoom)
{
    struct Case {
        const char* what;
        float rate;
        int maxCount;
        int expected;
    };
    const Case cases[] = {
        {"rate 0", 0.0f, 100, 0},
        {"negative rate", -5.0f, 100, 0},
        {"maxCount 0", 50.0f, 0, 0},
        {"maxCount reached", 50.0f, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PARTIC p(nullptr, kImg, c.maxCount);
        p.SetEmission(c.rate);
        p.tpl.life = 100;
        p.Feuer();
        for (int i = 0; i < 50; ++i)
            Step(p, 0.18f);
        EXPECT_EQ(p.sys.count, c.expected);
        EXPECT_TRUE(p.firing);
        p.ShootAt(4, 0, 0);
        p.burstCount = 2;
        p.Feuer();
        EXPECT_EQ(p.sys.count, c.expected + 6) << "bursts ignore rate and maxCount";
    }
    PARTIC p(nullptr, kImg, 10);
    p.SetEmission(0);
    EXPECT_EQ(p.sys.interval, std::numeric_limits<float>::infinity());
}

TEST_F(Emitter, BurstsStartFromTheTemplateOrTheGivenPoint)
{
    PARTIC p(nullptr, kImg, 0);
    p.SetPos(500, 600);
    p.tpl.x = 10.7f;
    p.tpl.y = -3.9f;
    p.tpl.color = 0x12345678;
    p.burstCount = 2;
    p.Feuer();
    p.Shoot(1);
    p.ShootAt(1, 30, 40);
    const auto list = List(p);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(p.sys.count, 4);
    // Newest first: ShootAt, Shoot, then the two from Feuer.
    EXPECT_FLOAT_EQ(list[0]->x, 30.0f);
    EXPECT_FLOAT_EQ(list[0]->y, 40.0f);
    EXPECT_FLOAT_EQ(list[1]->x, 10.0f) << "Shoot truncates the template's position";
    EXPECT_FLOAT_EQ(list[1]->y, -3.0f);
    EXPECT_FLOAT_EQ(list[2]->x, 10.7f);
    EXPECT_FLOAT_EQ(list[3]->y, -3.9f);
    for (const QALPARTICLE* q : list) {
        EXPECT_EQ(q->color, 0x12345678u) << "the template's colour until the first update";
        EXPECT_EQ(q->alive, 1);
    }
    EXPECT_TRUE(p.firing);
    p.ShootAt(0, 0, 0);
    p.ShootAt(-3, 0, 0);
    EXPECT_EQ(p.sys.count, 4);
}

TEST_F(Emitter, SetPosMovesOnlyWhereContinuousEmissionPlacesNewOnes)
{
    PARTIC p(nullptr, kImg, 10);
    p.SetType(QAL::JP_FALL);  // no spread, no wobble
    p.ShootAt(1, 5, 5);
    p.SetPos(300, 200);
    EXPECT_FLOAT_EQ(p.sys.first->x, 5.0f);
    EXPECT_FLOAT_EQ(p.tpl.x, 100.0f);
    p.SetEmission(100);
    p.Feuer();
    Step(p, 0.02f);
    ASSERT_EQ(p.sys.count, 2);
    EXPECT_FLOAT_EQ(p.sys.first->x, 300.0f) << "no spread, no sideways speed";
    EXPECT_NEAR(p.sys.first->y, 200.0f, 0.2f) << "fell for one frame";
}

TEST_F(Emitter, NewParticlesDrawFromTheApplicationsGeneratorInOrder)
{
    PARTIC p(nullptr, kImg, 0);
    p.SetType(QAL::JP_BURST);
    p.tpl.wobble[1] = 7;
    p.tpl.wobble[3] = 3;
    QAL::ST_RANDOM expected = game.random;
    p.ShootAt(1, 0, 0);
    const QALPARTICLE& q = *p.sys.first;

    const float w = expected.GetRandomF(0, p.sys.spread, 0);
    const float turn = p.sys.spread / 2 - w;  // speed 15 along x, turned
    EXPECT_NEAR(q.vx, 15 * std::cos(turn), 1e-3);
    EXPECT_NEAR(q.vy, 15 * std::sin(turn), 1e-3);
    EXPECT_FLOAT_EQ(q.wobble[0], expected.GetRandomF(0, 2, 0));
    EXPECT_FLOAT_EQ(q.wobble[1], expected.GetRandomF(0, 7, 0));
    EXPECT_FLOAT_EQ(q.wobble[2], expected.GetRandomF(0, 2, 0));
    EXPECT_FLOAT_EQ(q.wobble[3], expected.GetRandomF(0, 3, 0));
    EXPECT_FLOAT_EQ(q.life, expected.GetRandomF(0.9f, 1.8f, 0));
    EXPECT_EQ(game.random.seed, expected.seed);
    EXPECT_GE(q.life, 0.9f);
    EXPECT_LE(q.life, 1.8f);
}

TEST_F(Emitter, SpreadScattersTheTemplateVelocityWithinItsAngle)
{
    struct Case {
        float spread;
        bool exact;
    };
    const float pi = 3.14159265f;
    for (const Case c : {Case{0.0f, true}, Case{pi / 2, false}, Case{2 * pi, false}}) {
        SCOPED_TRACE(c.spread);
        PARTIC p(nullptr, kImg, 0);
        p.tpl.vx = 3;
        p.tpl.vy = 4;
        p.sys.spread = c.spread;
        p.ShootAt(400, 0, 0);
        const float base = std::atan2(4.0f, 3.0f);
        bool side[4] = {};
        for (const QALPARTICLE* q : List(p)) {
            if (c.exact) {
                ASSERT_EQ(q->vx, 3.0f);
                ASSERT_EQ(q->vy, 4.0f);
            }
            ASSERT_NEAR(std::hypot(q->vx, q->vy), 5.0f, 1e-4) << "speed is kept";
            float off = std::atan2(q->vy, q->vx) - base;
            off = std::remainder(off, 2 * pi);
            ASSERT_LE(std::fabs(off), c.spread / 2 + 1e-3f);
            side[(q->vx > 0 ? 1 : 0) + (q->vy > 0 ? 2 : 0)] = true;
        }
        if (c.spread > 6) {
            EXPECT_TRUE(side[0] && side[1] && side[2] && side[3]) << "every direction";
        }
    }
}

TEST_F(Emitter, UpdateMovesParticlesByVelocityAccelerationAndWobble)
{
    PARTIC p(nullptr, kImg, 0);
    p.SetType(QAL::JP_FALL);
    p.ShootAt(1, 10, 20);
    QALPARTICLE& q = *p.sys.first;
    q.life = 100;
    q.vx = 50;
    q.vy = -300;
    q.vz = 1;
    q.ax = 100;
    q.ay = -10;
    q.az = 2;
    q.slowdown = 4;
    q.maxSpeed = 60;
    q.wobble[0] = 8;
    q.wobble[1] = 0;
    q.wobble[2] = 0;
    q.wobble[3] = 6;
    q.wobbleFreq = 2;
    const float dt = 0.5f;
    Step(p, dt);

    const float s = std::sin(0.5f * 2), c = std::cos(0.5f * 2);
    const float vx = std::fmin(50 + s * dt * 8 + 100 * dt - 4 * dt, 60);  // capped
    const float vy = -300 + c * dt * 6 - 10 * dt - 4 * dt;                  // no lower limit
    const float vz = 1 + 2 * dt - 4 * dt;
    EXPECT_FLOAT_EQ(q.vx, 60.0f);
    EXPECT_FLOAT_EQ(q.vx, vx);
    EXPECT_NEAR(q.vy, vy, 1e-3);
    EXPECT_NEAR(q.vz, vz, 1e-5);
    EXPECT_NEAR(q.x, 10 + vx * dt, 1e-3);
    EXPECT_NEAR(q.y, 20 + vy * dt, 1e-3);
    EXPECT_NEAR(q.z, vz * dt, 1e-5);
    EXPECT_FLOAT_EQ(q.age, 0.5f);
}

TEST_F(Emitter, ColourFadesThroughThreeColoursAndIsClampedBeyond)
{
    PARTIC p(nullptr, kImg, 0);
    p.startColor = 0x00000000;
    p.midColor = 0xFFFF0000;
    p.endColor = 0x0000FF00;
    p.tpl.life = 2;
    p.ShootAt(1, 0, 0);
    QALPARTICLE& q = *p.sys.first;
    q.life = 2;
    const uint32_t expected[] = {
        0x80800000,  // 0.5: halfway to the middle colour
        0xFFFF0000,  // 1.0: the middle colour
        0x80808000,  // 1.5: halfway to the end colour
        0x0000FF00,  // 2.0: the end colour
        0x0000FF00,  // 2.5: past the end, clamped
    };
    for (uint32_t want : expected) {
        Step(p, 0.5f);
        EXPECT_EQ(q.color, want) << std::hex << q.age;
    }
    // A changed colour counts from the next update.
    p.endColor = 0x000000FF;
    Step(p, 0.5f);  // 3.0: twice the way from the middle colour to the end
    EXPECT_EQ(q.color, 0x000000FFu) << "alpha and red 1 - 2 clamp to 0, blue 2 to 255";
}

TEST_F(Emitter, ParticleDiesOnTheUpdateAfterItsLifeAndIsFreedOnTheNext)
{
    PARTIC p(nullptr, kImg, 0);
    p.ShootAt(2, 0, 0);
    QALPARTICLE* older = List(p)[1];
    p.sys.first->life = 100;
    older->life = 1.0f;
    Step(p, 0.5f);
    Step(p, 0.5f);  // age 1.0, not past 1.0
    Step(p, 0.5f);  // finds 1.0 > 1.0 false, age 1.5
    EXPECT_EQ(older->alive, 1);
    const float y = older->y;
    Step(p, 0.5f);  // finds 1.5 > 1.0: dead, still moved
    EXPECT_EQ(older->alive, 0);
    EXPECT_FLOAT_EQ(older->age, 2.0f);
    EXPECT_NE(older->y, y);
    EXPECT_EQ(p.sys.count, 2);
    Step(p, 0.5f);
    EXPECT_EQ(p.sys.count, 1);
    ASSERT_EQ(List(p).size(), 1u);
    EXPECT_EQ(p.sys.first->next, nullptr);
}

TEST_F(Emitter, StealKillUnlinksEveryDeadParticleKeepingTheOrder)
{
    PARTIC p(nullptr, kImg, 0);
    p.ShootAt(6, 0, 0);
    auto list = List(p);
    for (size_t i = 0; i < list.size(); ++i)
        list[i]->x = static_cast<float>(i);
    for (size_t dead : {0u, 2u, 3u, 5u})
        list[dead]->alive = 0;
    p.StealKill();
    list = List(p);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(p.sys.count, 2);
    EXPECT_FLOAT_EQ(list[0]->x, 1.0f);
    EXPECT_FLOAT_EQ(list[1]->x, 4.0f);
    for (QALPARTICLE* q : list)
        q->alive = 0;
    p.StealKill();
    EXPECT_EQ(p.sys.first, nullptr);
    EXPECT_EQ(p.sys.count, 0);
}

TEST_F(Emitter, ZeroLifeGivesTheEndColourNotGarbage)
{
    PARTIC p(nullptr, kImg, 0);
    p.endColor = 0x11223344;
    p.tpl.life = 0;
    p.ShootAt(1, 0, 0);
    Step(p, 0.0f);
    EXPECT_EQ(p.sys.first->color, 0x11223344u);
    Step(p, 0.1f);
    EXPECT_EQ(p.sys.first->color, 0x11223344u);
}

TEST_F(Emitter, DestructorTracesAroundItsCleanUp)
{
    CaptureStdout out;
    {
        PARTIC p(nullptr, kImg, 0);
        p.ShootAt(3, 0, 0);
    }
    EXPECT_EQ(out.Take(), "~PARTIC\n~PARTIC OK!\n");
    EXPECT_EQ((PARTIC(nullptr, kImg, 0).Message(5)), 1);
}
