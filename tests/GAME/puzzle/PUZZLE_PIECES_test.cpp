#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "GameGfx.h"
#include "TestPiece.h"
#include "GAME/puzzle/PUZZLE_PIECES.h"

namespace {

using GAME::BOARD_PIECE;
using GAME::PUZZLE_PIECES;

// The board's piece, started as the cut starts it, and its drawn piece.
class Piece : public ::testing::Test {
protected:
    GameGfx g{64, 64};
    BOARD_PIECE piece;
    PUZZLE_PIECES drawn{piece};

    void SetUp() override
    {
        ASSERT_TRUE(g.ok);
        GAME::PIECE_OPT opt = TestPieceOptions();
        piece.SetPoints(TestPieceOutline());
        piece.Start(opt, g.game.random.GetRandomF(0.5f, 0.8f, 0));
        drawn.InitPiece(g.Texture(21, 21, std::vector<uint32_t>(21 * 21, 0xFF8040C0u)));
    }

    // A frame of play: the board moves the piece, the drawn piece is drawn.
    void Step(float dt, bool borderOnly = false)
    {
        piece.Update(borderOnly, dt);
        g.Frame(0xFF000000, [&] { drawn.Render(); });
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
    EXPECT_EQ(drawn.sprite->pos.x, piece.GetPos().x);
}

// The motions are the board piece's (BOARD_PIECE_test); the sprite follows.
TEST_F(Piece, SpriteFollowsAQuarterTurn)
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
    EXPECT_NEAR(drawn.sprite->angle, 1.5708f, 1e-6);
    EXPECT_FLOAT_EQ(drawn.sprite->pos.y, 40.0f);
}

TEST_F(Piece, TurnedAtStartWithItsOutline)
{
    GAME::PIECE_OPT opt;
    opt.rotation = 3;
    BOARD_PIECE turned;
    auto* outline = new QAL::QALCUTVECTOR;
    outline->Add(0, 10, 0);
    turned.SetPoints(outline);
    turned.Start(opt, 0.5f);
    PUZZLE_PIECES shown(turned);
    shown.InitPiece(g.Texture(9, 9, std::vector<uint32_t>(81, 0xFFFFFFFFu)));
    EXPECT_NEAR(shown.sprite->angle, 3 * BOARD_PIECE::QUARTER, 1e-4) << "drawn turned from the start";
    EXPECT_NEAR(turned.outline->head->x, 0.0f, 1e-4);
    EXPECT_NEAR(turned.outline->head->y, -10.0f, 1e-4);
    turned.RotationPoint();  // as after loading: one quarter turn per turn of the piece
    EXPECT_NEAR(turned.outline->head->x, -10.0f, 1e-4);
    EXPECT_NEAR(turned.outline->head->y, 0.0f, 1e-4);
}

TEST_F(Piece, FadingPieceCastsNoShadow)
{
    piece.SetPos(32, 32);
    Step(0.5f, true);
    EXPECT_FLOAT_EQ(piece.alpha, 0.5f);
    const auto frame = g.Frame(0xFF000000, [&] { drawn.RenderShadow(); });
    EXPECT_EQ(g.At(frame, 40, 40), 0xFF000000u) << "no shadow below full alpha";
}

TEST_F(Piece, DrawsWithShadowAndSelectionTint)
{
    piece.SetPos(20, 20);
    auto frame = g.Frame(0xFF000000, [&] {
        drawn.RenderShadow();
        drawn.Render();
    });
    EXPECT_EQ(g.At(frame, 20, 20), 0xFF8040C0u);
    EXPECT_EQ(g.At(frame, 5, 5), 0xFF000000u);
    // The shadow hangs 2 px right and below, on the table's colour.
    frame = g.Frame(0xFFFFFFFF, [&] { drawn.RenderShadow(); });
    EXPECT_LT(g.At(frame, 31, 31) & 0xFF, 0x40u);
    EXPECT_EQ(g.At(frame, 9, 20), 0xFFFFFFFFu);

    piece.selected = true;
    frame = g.Frame(0xFF000000, [&] { drawn.Render(); });
    const uint32_t tinted = g.At(frame, 20, 20);
    EXPECT_NEAR(static_cast<int>(tinted >> 16 & 0xFF), 0x80 * 55 / 100, 2);
    EXPECT_EQ(tinted & 0xFF, 0xC0u);
}

} // namespace
