// A piece's motions as the board runs them: flight, quarter turns, lift
// and fade, with the frame time given.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "TestPiece.h"
#include "GAME/puzzle/BOARD_PIECE.h"

namespace {

using GAME::BOARD_PIECE;

class BoardPiece : public ::testing::Test {
protected:
    BOARD_PIECE piece;

    void SetUp() override
    {
        const GAME::PIECE_OPT opt = TestPieceOptions();
        piece.SetPoints(TestPieceOutline());
        piece.Start(opt, 0.5f);
    }

    std::vector<std::pair<float, float>> Outline() const
    {
        std::vector<std::pair<float, float>> points;
        for (auto* n = piece.outline->head; n != nullptr; n = n->next)
            points.push_back({n->x, n->y});
        return points;
    }
};

TEST_F(BoardPiece, FliesInFromItsStart)
{
    EXPECT_EQ(piece.GetPosX(), -200);
    EXPECT_EQ(piece.destX, 30);
    EXPECT_EQ(piece.speedX, 115) << "half the distance per second";
    EXPECT_EQ(piece.speedY, 0);
    for (int i = 0; i < 300; ++i)
        piece.Update(false, 0.01f);
    EXPECT_GE(piece.GetPosX(), 25);  // close enough counts as there
    EXPECT_LE(piece.GetPosX(), 30);
    EXPECT_EQ(piece.speedX, 0);
}

TEST_F(BoardPiece, FlightStopsWithinFivePixels)
{
    piece.SetPos(100, 100);
    piece.Update(false, 0.5f);
    EXPECT_EQ(piece.GetPosX(), 100);  // SetPos leaves it still

    piece.SetDestPoint({105, 100});
    EXPECT_EQ(piece.speedX, 5);
    piece.Update(false, 0.5f);
    EXPECT_EQ(piece.GetPos().x, 100.0f);
    EXPECT_EQ(piece.speedX, 0);

    piece.SetDestPoint({106, 94});
    EXPECT_EQ(piece.speedX, 6);
    piece.Update(false, 0.5f);
    EXPECT_FLOAT_EQ(piece.GetPos().x, 103.0f);
    EXPECT_FLOAT_EQ(piece.GetPos().y, 97.0f);
    piece.Update(false, 0.8f);  // would overshoot: lands exactly
    EXPECT_FLOAT_EQ(piece.GetPos().x, 103.0f);  // 3 px short: close enough, it stopped
    EXPECT_EQ(piece.speedX, 0);

    piece.SetPos(0, 0);
    piece.SetDestPoint({20, 0});
    piece.Update(false, 0.7f);
    EXPECT_FLOAT_EQ(piece.GetPos().x, 14.0f);
    piece.Update(false, 0.7f);
    EXPECT_FLOAT_EQ(piece.GetPos().x, 20.0f);
    EXPECT_EQ(piece.speedX, 0);
}

TEST_F(BoardPiece, FourQuarterTurnsRestoreIt)
{
    piece.SetPos(40, 20);
    const auto outline = Outline();
    for (int turn = 1; turn <= 4; ++turn) {
        piece.ChangeRot(30.0f, 30.0f);
        EXPECT_TRUE(piece.IsTurning());
        int frames = 0;
        while (piece.IsTurning() && frames++ < 100)
            piece.Update(false, 0.011f);
        EXPECT_EQ(piece.rotation, turn % 4);
        EXPECT_LE(frames, 12);  // about 0.11 s
    }
    EXPECT_NEAR(piece.GetPos().x, 40.0f, 0.01f);
    EXPECT_NEAR(piece.GetPos().y, 20.0f, 0.01f);
    EXPECT_EQ(piece.angle, 0.0f);
    EXPECT_EQ(Outline(), outline);
}

TEST_F(BoardPiece, QuarterTurnIsClockwiseAboutThePivot)
{
    piece.SetPos(40, 30);
    piece.ChangeRot(30.0f, 30.0f);
    // The outline turns at once: right goes down.
    EXPECT_EQ(Outline().front(), (std::pair<float, float>{-1.0f, 7.0f}));
    while (piece.IsTurning())
        piece.Update(false, 0.02f);
    EXPECT_FLOAT_EQ(piece.GetPos().x, 30.0f);
    EXPECT_FLOAT_EQ(piece.GetPos().y, 40.0f);
    EXPECT_EQ(piece.destX, 30);
    EXPECT_EQ(piece.destY, 40);
    EXPECT_NEAR(piece.angle, 1.5708f, 1e-6);
}

TEST_F(BoardPiece, MoveDuringTurnShiftsWhereItEnds)
{
    piece.SetPos(40, 30);
    piece.ChangeRot(30.0f, 30.0f);
    piece.Update(false, 0.05f);
    piece.Move(100.0f, -10.0f);
    while (piece.IsTurning())
        piece.Update(false, 0.02f);
    EXPECT_FLOAT_EQ(piece.GetPos().x, 130.0f);
    EXPECT_FLOAT_EQ(piece.GetPos().y, 30.0f);
}

TEST_F(BoardPiece, LockedPieceDoesNotTurn)
{
    piece.locked = true;
    const auto outline = Outline();
    piece.ChangeRot(0.0f, 0.0f);
    EXPECT_FALSE(piece.IsTurning());
    EXPECT_EQ(Outline(), outline);
}

TEST_F(BoardPiece, TurnedAtStartWithItsOutline)
{
    GAME::PIECE_OPT opt;
    opt.rotation = 3;
    BOARD_PIECE turned;
    auto* outline = new QAL::QALCUTVECTOR;
    outline->Add(0, 10, 0);
    turned.SetPoints(outline);
    turned.Start(opt, 0.5f);
    EXPECT_NEAR(turned.outline->head->x, 0.0f, 1e-4);
    EXPECT_NEAR(turned.outline->head->y, -10.0f, 1e-4);
    EXPECT_FLOAT_EQ(turned.angle, 3 * 1.570796325f);
    turned.RotationPoint();  // as after loading: one quarter turn per turn of the piece
    EXPECT_NEAR(turned.outline->head->x, -10.0f, 1e-4);
    EXPECT_NEAR(turned.outline->head->y, 0.0f, 1e-4);
}

TEST_F(BoardPiece, LiftRisesAndFallsInHalfASecond)
{
    piece.liftDir = 1;
    piece.Update(false, 0.3f);
    EXPECT_FLOAT_EQ(piece.lift, 0.6f);
    piece.Update(false, 0.3f);
    EXPECT_EQ(piece.lift, 1.0f);
    EXPECT_EQ(piece.liftDir, 0);
    piece.liftDir = -1;
    piece.Update(false, 0.6f);
    EXPECT_EQ(piece.lift, 0.0f);
    EXPECT_EQ(piece.liftDir, 0);
}

TEST_F(BoardPiece, InnerPieceFadesInBorderOnlyMode)
{
    piece.SetPos(32, 32);
    piece.Update(true, 0.5f);
    EXPECT_FLOAT_EQ(piece.alpha, 0.5f);
    EXPECT_FALSE(piece.PieceInFrame(0, 0, 64, 64));  // only fully shown pieces are framed
    piece.Update(true, 0.6f);
    EXPECT_EQ(piece.alpha, 0.0f);
    piece.border = true;
    piece.Update(false, 0.5f);
    EXPECT_EQ(piece.alpha, 0.0f) << "a border piece never fades";
    piece.border = false;
    piece.group = 2;
    piece.Update(true, 0.5f);
    EXPECT_EQ(piece.alpha, 0.0f) << "nor a grouped one";
    piece.group = 0;
    piece.Update(false, 2.0f);
    EXPECT_EQ(piece.alpha, 1.0f);
    EXPECT_TRUE(piece.PieceInFrame(64, 64, 0, 0));
    EXPECT_FALSE(piece.PieceInFrame(32, 0, 64, 64));  // strictly inside
}

TEST_F(BoardPiece, CopyHasItsOwnOutline)
{
    BOARD_PIECE copy = piece;
    copy.ChangeRot(0.0f, 0.0f);
    EXPECT_NE(copy.outline->head->x, piece.outline->head->x);
    EXPECT_EQ(copy.outline->Count(), piece.outline->Count());
    copy = piece;
    EXPECT_EQ(copy.outline->head->x, piece.outline->head->x) << "in the same order";
    EXPECT_EQ(copy.outline->head->next->y, piece.outline->head->next->y);
}

} // namespace
