#pragma once
// The application object for emitter tests, with its renderer on a hidden
// 128 x 96 window: frame time set by hand, a fixed seed, and a helper to
// walk an emitter's list.
#include <vector>

#include <gtest/gtest.h>

#include "GameGfx.h"
#include "ST/app/ST_GAME.h"
#include "ST/gfx/PARTIC.h"

class ParticleGame : public ::testing::Test {
protected:
    GameGfx app{128, 96};
    QAL::ST_GAME& game = app.game;

    void SetUp() override
    {
        ASSERT_EQ(QAL::App(), &game) << "emitters use the application object";
        game.middle = {100, 50};
        game.random.seed = 12345;
    }

    // One update of the emitter over a frame of dt seconds.
    void Step(QAL::PARTIC& p, float dt)
    {
        game.timer.delta = dt;
        p.Update(0, 0.0f);
    }

    // Newest first, dead ones included.
    static std::vector<QAL::QALPARTICLE*> List(const QAL::PARTIC& p)
    {
        std::vector<QAL::QALPARTICLE*> out;
        for (QAL::QALPARTICLE* n = p.sys.first; n != nullptr; n = n->next)
            out.push_back(n);
        return out;
    }
};
