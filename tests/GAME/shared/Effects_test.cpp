#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "GAME/context/CONTEXT.h"
#include "ParticleGame.h"
#include "PngFile.h"
#include "TempDir.h"
#include "GAME/shared/Effects.h"

namespace {

class Effects : public ParticleGame {};

} // namespace

TEST_F(Effects, FactoriesConfigureTheGamesEmitters)
{
    struct Case {
        const char* name;
        QAL::PARTIC* (*make)();
        bool circle;
        int maxCount;
        float size, spread, life, vx, vy, ay;
        uint32_t start, mid, end;
        QAL::JENUM::BLEND_MODE blend;
        float rate;
        bool firing;
    };
    constexpr float inf = std::numeric_limits<float>::infinity();
    const auto add = QAL::JENUM::BLEND_POINT_ADD;
    const Case cases[] = {
        {"partHelp", []() -> QAL::PARTIC* { return GAME::CreatePartHelp(); }, true, 0, 0.3f, 6.2831855f, 2, 8, 0,
         0, 0xFFFFFFFF, 0xFFFFFFFF, 0xAAFDE910, QAL::JENUM::BLEND_POINT_ALPHA, 0, false},
        {"partGlue", []() -> QAL::PARTIC* { return GAME::CreatePartGlue(); }, true, 0, 0.2f, 6.2831855f, 1, 15, 0,
         30, 0x00FF0000, 0xFFFF4D00, 0x00FFCC00, add, 0, false},
        {"ePartBullet", &GAME::CreatePartBullet, false, 0, 0.1f, 6.2831855f, 2, 3, 30, 30, 0x00FFFFFF,
         0x77FFFFFF, 0x00FFFFFF, add, 0, false},
        {"cursor trail", &GAME::CreateSnowCursor, false, 40, 0.15f, 2.5132742f, 3.5f, 3, 8, 10, 0x00FF2400,
         0xFFFF2400, 0x0003C03C, add, 15, true},
        {"click burst", &GAME::CreateBlowCursor, false, 0, 0.12f, 6.2831855f, 1, 15, 0, 0, 0x00FF2400,
         0xFFCFB53B, 0x00CCFF00, add, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QAL::PARTIC> p(c.make());
        EXPECT_EQ(dynamic_cast<PARTIC_CIRCLE*>(p.get()) != nullptr, c.circle);
        EXPECT_EQ(p->sys.maxCount, c.maxCount);
        EXPECT_FLOAT_EQ(p->sys.size, c.size);
        EXPECT_FLOAT_EQ(p->sys.spread, c.spread);
        EXPECT_FLOAT_EQ(p->tpl.life, c.life);
        EXPECT_FLOAT_EQ(p->tpl.vx, c.vx);
        EXPECT_FLOAT_EQ(p->tpl.vy, c.vy);
        EXPECT_FLOAT_EQ(p->tpl.ay, c.ay);
        EXPECT_EQ(p->startColor, c.start);
        EXPECT_EQ(p->midColor, c.mid);
        EXPECT_EQ(p->endColor, c.end);
        EXPECT_EQ(p->tpl.color, c.start) << "new particles start in the start colour";
        EXPECT_EQ(p->sys.blend, c.blend);
        EXPECT_FLOAT_EQ(p->sys.rate, c.rate);
        EXPECT_EQ(p->sys.interval, c.rate > 0 ? 1 / c.rate : inf);
        EXPECT_EQ(p->firing, c.firing);
        EXPECT_EQ(p->sys.count, 0);
    }
}

TEST_F(Effects, EachEmitterLoadsItsOwnImage)
{
    TempDir dir;
    GAME::LoadConfig(GAME::Ctx());
    ASSERT_TRUE(app.ok);
    WritePng(GAME::Ctx().res.chPARTIC_ICE_PIECE, 2, 11, 0xFFFFFFFFu);
    WritePng(GAME::Ctx().res.chPARTIC_SNOW_CURSOR, 2, 12, 0xFFFFFFFFu);
    WritePng(GAME::Ctx().res.chPARTIC_BLOW_CURSOR, 2, 13, 0xFFFFFFFFu);
    EXPECT_EQ(std::unique_ptr<QAL::PARTIC>(GAME::CreatePartHelp())->sys.sizeBase, 11);
    EXPECT_EQ(std::unique_ptr<QAL::PARTIC>(GAME::CreatePartGlue())->sys.sizeBase, 12);
    EXPECT_EQ(std::unique_ptr<QAL::PARTIC>(GAME::CreatePartBullet())->sys.sizeBase, 12);
    EXPECT_EQ(std::unique_ptr<QAL::PARTIC>(GAME::CreateSnowCursor())->sys.sizeBase, 12);
    EXPECT_EQ(std::unique_ptr<QAL::PARTIC>(GAME::CreateBlowCursor())->sys.sizeBase, 13);
}

TEST_F(Effects, CursorTrailFollowsBelowTheMouseAndTheClickBursts)
{
    std::unique_ptr<QAL::PARTIC> snow(GAME::CreateSnowCursor());
    GAME::FollowMouse(*snow, 300, 200);
    for (int i = 0; i < 10; ++i)
        Step(*snow, 0.1f);
    EXPECT_EQ(snow->sys.count, 10) << "one every frame";
    EXPECT_FLOAT_EQ(snow->emitX, 316.0f);
    EXPECT_FLOAT_EQ(snow->emitY, 224.0f);
    EXPECT_NEAR(snow->sys.first->x, 316.0f, 1.0f);
    snow->tpl.life = 60;
    for (int i = 0; i < 100; ++i)
        Step(*snow, 0.1f);
    EXPECT_EQ(snow->sys.count, 40) << "capped";

    std::unique_ptr<QAL::PARTIC> blow(GAME::CreateBlowCursor());
    GAME::BlowAt(*blow, 7, 9);
    ASSERT_EQ(blow->sys.count, 30);
    EXPECT_FLOAT_EQ(blow->sys.first->x, 7.0f);
    EXPECT_LE(blow->sys.first->life, 1.0f);
    Step(*blow, 0.1f);
    EXPECT_EQ(blow->sys.count, 30) << "a click burst never trickles on";
}

TEST_F(Effects, FrameUpdateRunsTheEmittersThatExist)
{
    EXPECT_EQ(partHelp, nullptr);
    EXPECT_EQ(partGlue, nullptr);
    EXPECT_EQ(ePartBullet, nullptr);
    game.timer.delta = 0.25f;
    GAME::UpdateParticles();  // none yet

    std::unique_ptr<PARTIC_CIRCLE> glue(GAME::CreatePartGlue());
    std::unique_ptr<QAL::PARTIC> bullet(GAME::CreatePartBullet());
    partGlue = glue.get();
    ePartBullet = bullet.get();
    glue->zoneRadius = 10;
    glue->ShootAt(GAME::GLUE_BURST, 50, 50);
    bullet->ShootAt(5, 0, 0);
    GAME::UpdateParticles();
    EXPECT_FLOAT_EQ(glue->sys.first->age, 0.25f);
    EXPECT_FLOAT_EQ(bullet->sys.first->age, 0.25f);
    EXPECT_EQ(glue->sys.count, 300);
    partGlue = nullptr;
    ePartBullet = nullptr;
}
