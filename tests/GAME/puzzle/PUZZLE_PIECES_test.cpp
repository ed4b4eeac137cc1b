#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "GameGfx.h"
#include "GAME/puzzle/PUZZLE_PIECES.h"

namespace {

using GAME::PUZZLE_PIECES;

class Piece : public ::testing::Test {
protected:
    GameGfx g{64, 64};
    PUZZLE_PIECES piece;

    void SetUp() override
    {
        ASSERT_TRUE(g.ok);
        GAME::PIECE_OPT opt;
        opt.texture = g.Texture(21, 21, std::vector<uint32_t>(21 * 21, 0xFF8040C0u));
        opt.column = 1;
        opt.row = 2;
        opt.cellW = opt.cellH = 10;
        opt.scatterX = 30;
        opt.scatterY = 30;
        opt.startX = -200;
        opt.startY = 30;
        auto* outline = new QAL::QALCUTVECTOR;
        outline->Add(0, -5, -5);
        outline->Add(1, 5, -5);
        outline->Add(2, 5, 5);
        outline->Add(3, -5, 5);
        outline->Add(4, 7, 1);
        piece.SetPoints(outline);
        piece.InitPiece(opt);
    }

    void Step(float dt, bool borderOnly = false)
    {
        g.game.timer.delta = dt;
        piece.Update(borderOnly);
    }

    std::vector<std::pair<float, float>> Outline() const
    {
        std::vector<std::pair<float, float>> points;
        for (auto* n = piece.outline->head; n != nullptr; n = n->next)
            points.push_back({n->x, n->y});
        return points;
    }
};

TEST_F(Piece, FliesInFromItsStart)
{
    EXPECT_EQ(piece.GetPosX(), -200);
    EXPECT_EQ(piece.destX, 30);
    // 230 px at 0.5 to 0.8 of the distance per second.
    EXPECT_GE(piece.speedX, 115);
    EXPECT_LE(piece.speedX, 184);
    EXPECT_EQ(piece.speedY, 0);
    for (int i = 0; i < 300; ++i)
        Step(0.01f);
    EXPECT_GE(piece.GetPosX(), 25);  // close enough counts as there
    EXPECT_LE(piece.GetPosX(), 30);
    EXPECT_EQ(piece.speedX, 0);
}

TEST_F(Piece, FlightStopsWithinFivePixels)
{
    piece.SetPos(100, 100);
    Step(0.5f);
    EXPECT_EQ(piece.GetPosX(), 100);  // SetPos leaves it still

    piece.SetDestPoint({105, 100});
    EXPECT_EQ(piece.speedX, 5);
    Step(0.5f);
    EXPECT_EQ(piece.GetPos().x, 100.0f);
    EXPECT_EQ(piece.speedX, 0);

    piece.SetDestPoint({106, 94});
    EXPECT_EQ(piece.speedX, 6);
    Step(0.5f);
    EXPECT_FLOAT_EQ(piece.GetPos().x, 103.0f);
    EXPECT_FLOAT_EQ(piece.GetPos().y, 97.0f);
    Step(0.8f);  // would overshoot: lands exactly
    EXPECT_FLOAT_EQ(piece.GetPos().x, 103.0f);  // 3 px short: close enough, it stopped
    EXPECT_EQ(piece.speedX, 0);

    piece.SetPos(0, 0);
    piece.SetDestPoint({20, 0});
    Step(0.7f);
    EXPECT_FLOAT_EQ(piece.GetPos().x, 14.0f);
    Step(0.7f);
    EXPECT_FLOAT_EQ(piece.GetPos().x, 20.0f);
    EXPECT_EQ(piece.speedX, 0);
}

TEST_F(Piece, FourQuarterTurnsRestoreIt)
{
    piece.SetPos(40, 20);
    const auto outline = Outline();
    for (int turn = 1; turn <= 4; ++turn) {
        piece.ChangeRot(30.0f, 30.0f);
        EXPECT_TRUE(piece.IsTurning());
        int frames = 0;
        while (piece.IsTurning() && frames++ < 100)
            Step(0.011f);
        EXPECT_EQ(piece.rotation, turn % 4);
        EXPECT_LE(frames, 12);  // about 0.11 s
    }
    EXPECT_NEAR(piece.GetPos().x, 40.0f, 0.01f);
    EXPECT_NEAR(piece.GetPos().y, 20.0f, 0.01f);
    EXPECT_EQ(piece.sprite->angle, 0.0f);
    EXPECT_EQ(Outline(), outline);
}

TEST_F(Piece, QuarterTurnIsClockwiseAboutThePivot)
{
    piece.SetPos(40, 30);
    piece.ChangeRot(30.0f, 30.0f);
    // The outline turns at once: right goes down.
    EXPECT_EQ(Outline().front(), (std::pair<float, float>{-1.0f, 7.0f}));
    while (piece.IsTurning())
        Step(0.02f);
    EXPECT_FLOAT_EQ(piece.GetPos().x, 30.0f);
    EXPECT_FLOAT_EQ(piece.GetPos().y, 40.0f);
    EXPECT_EQ(piece.destX, 30);
    EXPECT_EQ(piece.destY, 40);
    EXPECT_NEAR(piece.sprite->angle, 1.5708f, 1e-6);
}

TEST_F(Piece, MoveDuringTurnShiftsWhereItEnds)
{
    piece.SetPos(40, 30);
    piece.ChangeRot(30.0f, 30.0f);
    Step(0.05f);
    piece.Move(100.0f, -10.0f);
    while (piece.IsTurning())
        Step(0.02f);
    EXPECT_FLOAT_EQ(piece.GetPos().x, 130.0f);
    EXPECT_FLOAT_EQ(piece.GetPos().y, 30.0f);
}

TEST_F(Piece, LockedPieceDoesNotTurn)
{
    piece.locked = true;
    const auto outline = Outline();
    piece.ChangeRot(0.0f, 0.0f);
    EXPECT_FALSE(piece.IsTurning());
    EXPECT_EQ(Outline(), outline);
}

TEST_F(Piece, TurnedAtStartWithItsOutline)
{
    GAME::PIECE_OPT opt;
    opt.texture = g.Texture(9, 9, std::vector<uint32_t>(81, 0xFFFFFFFFu));
    opt.rotation = 3;
    PUZZLE_PIECES turned;
    auto* outline = new QAL::QALCUTVECTOR;
    outline->Add(0, 10, 0);
    turned.SetPoints(outline);
    turned.InitPiece(opt);
    EXPECT_NEAR(turned.outline->head->x, 0.0f, 1e-4);
    EXPECT_NEAR(turned.outline->head->y, -10.0f, 1e-4);
    turned.RotationPoint();  // as after loading: one quarter turn per turn of the piece
    EXPECT_NEAR(turned.outline->head->x, -10.0f, 1e-4);
    EXPECT_NEAR(turned.outline->head->y, 0.0f, 1e-4);
}

TEST_F(Piece, LiftRisesAndFallsInHalfASecond)
{
    piece.liftDir = 1;
    Step(0.3f);
    EXPECT_FLOAT_EQ(piece.lift, 0.6f);
    Step(0.3f);
    EXPECT_EQ(piece.lift, 1.0f);
    EXPECT_EQ(piece.liftDir, 0);
    piece.liftDir = -1;
    Step(0.6f);
    EXPECT_EQ(piece.lift, 0.0f);
    EXPECT_EQ(piece.liftDir, 0);
}

TEST_F(Piece, InnerPieceFadesInBorderOnlyMode)
{
    piece.SetPos(32, 32);
    Step(0.5f, true);
    EXPECT_FLOAT_EQ(piece.alpha, 0.5f);
    EXPECT_FALSE(piece.PieceInFrame(0, 0, 64, 64));  // only fully shown pieces are framed
    const auto frame = g.Frame(0xFF000000, [&] { piece.RenderShadow(); });
    EXPECT_EQ(g.At(frame, 40, 40), 0xFF000000u) << "no shadow below full alpha";
    Step(0.6f, true);
    EXPECT_EQ(piece.alpha, 0.0f);
    piece.border = true;
    Step(0.5f, false);
    EXPECT_EQ(piece.alpha, 0.0f) << "a border piece never fades";
    piece.border = false;
    Step(2.0f, false);
    EXPECT_EQ(piece.alpha, 1.0f);
    EXPECT_TRUE(piece.PieceInFrame(64, 64, 0, 0));
    EXPECT_FALSE(piece.PieceInFrame(32, 0, 64, 64));  // strictly inside
}

TEST_F(Piece, DrawsWithShadowAndSelectionTint)
{
    piece.SetPos(20, 20);
    auto frame = g.Frame(0xFF000000, [&] {
        piece.RenderShadow();
        piece.Render();
    });
    EXPECT_EQ(g.At(frame, 20, 20), 0xFF8040C0u);
    EXPECT_EQ(g.At(frame, 5, 5), 0xFF000000u);
    // The shadow hangs 2 px right and below, on the table's colour.
    frame = g.Frame(0xFFFFFFFF, [&] { piece.RenderShadow(); });
    EXPECT_LT(g.At(frame, 31, 31) & 0xFF, 0x40u);
    EXPECT_EQ(g.At(frame, 9, 20), 0xFFFFFFFFu);

    piece.selected = true;
    frame = g.Frame(0xFF000000, [&] { piece.Render(); });
    const uint32_t tinted = g.At(frame, 20, 20);
    EXPECT_NEAR(static_cast<int>(tinted >> 16 & 0xFF), 0x80 * 55 / 100, 2);
    EXPECT_EQ(tinted & 0xFF, 0xC0u);
}

} // namespace
