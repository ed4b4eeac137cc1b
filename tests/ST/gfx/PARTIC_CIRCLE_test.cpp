#include <gtest/gtest.h>

#include <cmath>

#include "ParticleGame.h"
#include "ST/gfx/PARTIC_CIRCLE.h"
#include "DefaultImage.h"

namespace {

class Circle : public ParticleGame {};


} // namespace

TEST_F(Circle, BurstsLandOnTheDiscAboutTheGivenCentre)
{
    PARTIC_CIRCLE p(nullptr, kImg, 0);
    p.SetZone(500, 500, 12);
    p.ShootAt(300, 40, 60);
    float farthest = 0;
    for (const QAL::QALPARTICLE* q : List(p)) {
        const float d = std::hypot(q->x - 40, q->y - 60);
        ASSERT_LE(d, 12.001f);
        ASSERT_NEAR(d, std::round(d), 1e-3) << "whole-pixel distances";
        farthest = std::fmax(farthest, d);
    }
    EXPECT_GT(farthest, 10.0f);
}

TEST_F(Circle, DiscDrawsComeBeforeTheParticlesOwn)
{
    PARTIC_CIRCLE p(nullptr, kImg, 0);
    p.SetType(QAL::JP_FALL);
    p.SetZone(0, 0, 9);
    QAL::ST_RANDOM expected = game.random;
    p.ShootAt(1, 0, 0);
    const int d = expected.GetRandomI(0, 9, 0);
    const float theta = expected.GetRandomF(0, 6.2831855f, 0);
    EXPECT_NEAR(p.sys.first->x, std::cos(theta) * d, 1e-4);
    EXPECT_NEAR(p.sys.first->y, std::sin(theta) * d, 1e-4);
    expected.GetRandomF(0, 0, 0);  // direction
    for (int i = 0; i < 4; ++i)
        expected.GetRandomF(0, 0, 0);
    EXPECT_FLOAT_EQ(p.sys.first->life, expected.GetRandomF(2.5f, 5, 0));
}

TEST_F(Circle, NoRadiusMeansTheCentre)
{
    for (int r : {0, -1, -50}) {
        SCOPED_TRACE(r);
        PARTIC_CIRCLE p(nullptr, kImg, 0);
        p.zoneRadius = r;
        p.ShootAt(20, 7, 9);
        for (const QAL::QALPARTICLE* q : List(p)) {
            ASSERT_FLOAT_EQ(q->x, 7.0f);
            ASSERT_FLOAT_EQ(q->y, 9.0f);
        }
        EXPECT_EQ(p.sys.count, 20);
    }
}

TEST_F(Circle, ShootMakesNothingAndFeuerKeepsTheTemplatePosition)
{
    PARTIC_CIRCLE p(nullptr, kImg, 0);
    p.SetZone(300, 300, 50);
    p.Shoot(10);
    EXPECT_EQ(p.sys.count, 0);
    p.tpl.x = 1.5f;
    p.tpl.y = 2.5f;
    p.burstCount = 3;
    p.Feuer();
    ASSERT_EQ(p.sys.count, 3);
    for (const QAL::QALPARTICLE* q : List(p)) {
        EXPECT_FLOAT_EQ(q->x, 1.5f);
        EXPECT_FLOAT_EQ(q->y, 2.5f);
    }
}

TEST_F(Circle, ContinuousEmissionUsesTheZoneNotTheEmitPoint)
{
    PARTIC_CIRCLE p(nullptr, kImg, 5);
    p.SetType(QAL::JP_FALL);
    p.SetZone(-200, 400, 3);
    p.SetPos(0, 0);
    p.tpl.life = 100;
    p.SetEmission(50);
    p.Feuer();
    for (int i = 0; i < 20; ++i)
        Step(p, 0.18f);
    EXPECT_EQ(p.sys.count, 5) << "maxCount still holds";
    for (const QAL::QALPARTICLE* q : List(p))
        EXPECT_LE(std::hypot(q->x + 200, q->y - 400), 3.001f + 100 * 0.18f * 20) << "fell from the zone";
    EXPECT_NEAR(List(p).back()->x, -200.0f, 3.001f) << "the oldest only fell straight down";
}
