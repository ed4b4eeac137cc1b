#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CaptureStdout.h"
#include "CutPuzzle.h"
#include "GameHarness.h"
#include "PngFile.h"
#include "GAME/shared/Sounds.h"
#include "WavFile.h"
#include "GAME/puzzle/PARTICLE_BULLET.h"
#include "GAME/puzzle/PUZZLE_EXPENSE.h"

namespace {

using GAME::BOARD_PIECE;
using GAME::PUZZLE_PIECES_SYSTEM;

// A 5 x 4 puzzle of 100 px cells in play, its pieces laid out 150 px apart
// so that none touches another, run by the game's frame.
class PlayField : public ::testing::Test {
protected:
    GameHarness h;
    std::unique_ptr<PUZZLE_PIECES_SYSTEM> owned = MakePuzzle();
    PUZZLE_PIECES_SYSTEM& puzzle = *owned;
    PUZZLE_PIECES_SYSTEM::CHOICES choices;  // the player's, every frame
    QAL::ST_INPUT& in = h.game.input;

    static std::unique_ptr<PUZZLE_PIECES_SYSTEM> MakePuzzle()
    {
        WritePng("picture.png", 500, 400, TestPicture(500, 400));
        auto puzzle = std::make_unique<PUZZLE_PIECES_SYSTEM>();
        CaptureStdout quiet;
        puzzle->Init("picture.png", nullptr, nullptr, 4, 0, false, 0.0f, 0);
        return puzzle;
    }

    void SetUp() override
    {
        ASSERT_TRUE(h.ok);
        // Drawn at 15 frames a second: the look has tests of its own.
        h.game.framesPerSecond = 15;
        h.Show([this] { return static_cast<int>(puzzle.Step(choices)); }, [this] { puzzle.Render(0); },
               [this] { puzzle.PostRender(); });
        puzzle.StartCut();
        Frame();
        for (BOARD_PIECE* piece : puzzle.board.pieces) {
            const int place = piece->row * 5 + piece->column;
            piece->SetPos(150 + 150 * (place % 5), 150 + 130 * (place / 5));
        }
    }

    int Frame(float dt = 0.016f)
    {
        h.frameMs = static_cast<uint32_t>(dt * 1000.0f + 0.5f);
        h.Frame();
        return h.lastResult;
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    BOARD_PIECE& At(int place) { return *puzzle.board.pieces[place]; }
    void MoveTo(int x, int y) { h.MoveTo(x, y); }
    void Press(int x, int y)
    {
        MoveTo(x, y);
        h.Press();
    }
    void DragTo(int x, int y)
    {
        int mx = in.GetMouseX(), my = in.GetMouseY();
        while (mx != x || my != y) {
            mx += std::clamp(x - mx, -30, 30);
            my += std::clamp(y - my, -30, 30);
            MoveTo(mx, my);
        }
    }
    void Release() { h.Release(); }
    void Band(int x0, int y0, int x1, int y1)
    {
        Press(x0, y0);
        ASSERT_TRUE(puzzle.board.hands.selecting);
        DragTo(x1, y1);
        Release();
    }
    int Selected() const
    {
        return static_cast<int>(std::count_if(puzzle.board.pieces.begin(), puzzle.board.pieces.end(),
                                              [](const BOARD_PIECE* q) { return q->selected; }));
    }
};

TEST_F(PlayField, PressPicksTheFrontPieceOfTwo)
{
    At(3).SetPos(500, 400);
    At(12).SetPos(520, 400);
    const BOARD_PIECE* front = puzzle.board.IndexOf(&At(3)) < puzzle.board.IndexOf(&At(12)) ? &At(3) : &At(12);
    Press(510, 400);
    EXPECT_EQ(puzzle.board.hands.held, 1);
    EXPECT_EQ(puzzle.board.order.front(), front);
    EXPECT_EQ(front->liftDir, 1);
    Release();
    EXPECT_EQ(puzzle.board.hands.held, 0);
    EXPECT_EQ(front->liftDir, -1);
}

// With quick placement on, a piece let go near its home in the picture
// centred on the screen goes there and stays; off, it lies where it fell.
TEST_F(PlayField, QuickPlacementPutsAPieceDroppedNearHomeInItsPlace)
{
    const int homeX = h.game.GetScreenWidth() / 2 - puzzle.picture->hotSpot.x + 50 + 2 * 100;
    const int homeY = h.game.GetScreenHeight() / 2 - puzzle.picture->hotSpot.y + 50 + 100;
    for (const bool quick : {false, true}) {
        SCOPED_TRACE(quick ? "on" : "off");
        choices.quickPlacement = quick;
        BOARD_PIECE& p = At(7);  // row 1, column 2
        p.SetPos(700, 600);
        Press(700, 600);
        MoveTo(700 + (homeX + 10 - 700) / 2, 600 + (homeY + 8 - 600) / 2);
        MoveTo(homeX + 10, homeY + 8);
        Release();
        EXPECT_EQ(p.locked, quick);
        EXPECT_EQ(p.GetPosX(), quick ? homeX : homeX + 10);
        EXPECT_EQ(p.GetPosY(), quick ? homeY : homeY + 8);
        p.locked = false;
    }
}

TEST_F(PlayField, PressOnEmptyTableStartsABandButNotOnTheClosedPocket)
{
    Press(960, 720);
    EXPECT_TRUE(puzzle.board.hands.selecting);
    Release();
    EXPECT_FALSE(puzzle.board.hands.selecting);
    const JBUTTONMAP4& button = *puzzle.pocket->pocketButton;
    MoveTo(static_cast<int>(button.pos.x), static_cast<int>(button.pos.y));
    ASSERT_TRUE(puzzle.pocket->MouseInPocket());
    h.Press();
    EXPECT_FALSE(puzzle.board.hands.selecting);
    Release();
    EXPECT_TRUE(puzzle.pocket->open) << "the click opened the pocket";
    EXPECT_TRUE(puzzle.board.pocketUsed);
}

TEST_F(PlayField, RubberBandSelectsTwoUnitsOrNothing)
{
    // Around one single piece: nothing.
    Band(80, 80, 220, 220);
    EXPECT_EQ(Selected(), 0);
    // Around two single pieces: both.
    Band(80, 80, 370, 220);
    EXPECT_EQ(Selected(), 2);
    EXPECT_TRUE(At(0).selected && At(1).selected);
    // Around one group: nothing; the group and a piece: all three.
    At(5).group = At(6).group = 9;
    puzzle.board.SwapStrUp(9, false);
    Band(80, 230, 370, 360);
    EXPECT_EQ(Selected(), 0);
    Band(80, 230, 520, 360);
    EXPECT_EQ(Selected(), 3);
}

TEST_F(PlayField, DroppedSelectionDoesNotJoin)
{
    Band(230, 80, 520, 220);  // places 1 and 2
    ASSERT_EQ(Selected(), 2);
    // Drag 2 to 3 px short of its right neighbour, the selection with it.
    Press(450, 150);
    ASSERT_NE(puzzle.board.hands.held, 0);
    DragTo(450 + 150 - 100 + 3, 150);  // place 2 one cell left of place 3
    Release();
    EXPECT_EQ(At(3).GetPosX() - At(2).GetPosX(), 97) << "right beside its neighbour";
    EXPECT_EQ(puzzle.board.joinsMade, 0);
    EXPECT_EQ(At(2).group, 0);
    EXPECT_EQ(At(1).GetPosX(), 300 + 53) << "the selection moved together";
}

TEST_F(PlayField, PieceDroppedOnTheClosedPocketGoesInside)
{
    Press(600, 150);  // place 3
    ASSERT_EQ(puzzle.board.order.front(), &At(3));
    const JBUTTONMAP4& button = *puzzle.pocket->pocketButton;
    DragTo(static_cast<int>(button.pos.x), static_cast<int>(button.pos.y));
    ASSERT_TRUE(puzzle.pocket->MouseInPocket());
    Release();
    EXPECT_EQ(At(3).inPocket, 1);
    EXPECT_GE(At(3).GetPosX(), 0);
    EXPECT_LE(At(3).GetPosX(), puzzle.pocket->pocketWidth - 100);
    EXPECT_GE(At(3).GetPosY(), 0);
    EXPECT_LE(At(3).GetPosY(), puzzle.pocket->pocketHeight - 100);
    EXPECT_EQ(puzzle.board.WhoIn(600, 150, puzzle.PocketSight()), 0);
    // Closed, the pocket hides it from the pointer.
    const JST::fPOINT shown{At(3).GetPos().x + puzzle.pocket->SlideX(), At(3).GetPos().y + puzzle.pocket->SlideY()};
    EXPECT_NE(puzzle.board.WhoIn(static_cast<int>(shown.x), static_cast<int>(shown.y), puzzle.PocketSight()),
              puzzle.board.IndexOf(&At(3)) + 1);
}

TEST_F(PlayField, PieceOffTheTableDriftsBack)
{
    At(4).SetPos(20, 300);  // the table's edge is at 50, its centre may come to 100
    Frame(0.01f);
    EXPECT_FLOAT_EQ(At(4).GetPos().x, 30.0f);
    for (int i = 0; i < 20; ++i)
        Frame(0.01f);
    EXPECT_GE(At(4).GetPos().x, 100.0f);
    EXPECT_LT(At(4).GetPos().x, 110.0f);
    const float settled = At(4).GetPos().x;
    Frame(0.01f);
    EXPECT_EQ(At(4).GetPos().x, settled);
}

TEST_F(PlayField, PocketSlidesOvershootsAndSnaps)
{
    PUZZLE_POCKET& pocket = *puzzle.pocket;
    const JBUTTONMAP4& button = *pocket.pocketButton;
    in.EventMouseMove(static_cast<int>(button.pos.x), static_cast<int>(button.pos.y));
    in.Update(0);
    in.EventMouseLkm(true);
    EXPECT_EQ(pocket.Update(), -2) << "pressed on the button";
    in.Update(0);
    EXPECT_EQ(pocket.Update(), -2) << "held on the button";
    in.Update(0);
    in.EventMouseLkm(false);
    EXPECT_EQ(pocket.Update(), 1);
    in.Update(0);
    EXPECT_TRUE(pocket.open);
    EXPECT_EQ(pocket.slide, 1);
    h.game.timer.delta = 0.1f;  // a fifth of the way per update
    float lastX = pocket.offsetX, lastY = pocket.offsetY;
    int updates = 0;
    while (pocket.slide != 0 && updates++ < 20) {
        lastX = pocket.offsetX;
        lastY = pocket.offsetY;
        pocket.Update();
    }
    EXPECT_TRUE(lastX > static_cast<float>(pocket.innerWidth - 5) || lastY > static_cast<float>(pocket.innerHeight - 5))
        << "one frame's travel past the stop";
    EXPECT_EQ(pocket.offsetX, static_cast<float>(pocket.innerWidth));
    EXPECT_EQ(pocket.offsetY, static_cast<float>(pocket.innerHeight));
    EXPECT_EQ(pocket.SlideX(), 0.0f);
    pocket.open = false;
    pocket.slide = -1;
    for (updates = 0; pocket.slide != 0 && updates < 20; ++updates)
        pocket.Update();
    EXPECT_EQ(pocket.offsetX, 20.0f);
    EXPECT_EQ(pocket.offsetY, 20.0f);
}

TEST(PlayTimers, BorderWaveStepsOverTheRing)
{
    CutPuzzle p(1000, 800, 8);  // 10 x 8
    ASSERT_TRUE(p.gfx.ok);
    PUZZLE_PIECES_SYSTEM& puzzle = p.Play();
    ASSERT_EQ(puzzle.board.borderRing.size(), 32u);
    EXPECT_FLOAT_EQ(puzzle.waveStep, 0.05f);
    puzzle.board.waveIndex = 0;
    p.gfx.game.timer.delta = 0.01f;
    int updates = 0;
    std::vector<int> startedAt(32, -1);
    while (puzzle.board.waveIndex != -2 && updates < 1000) {
        CaptureStdout quiet;
        puzzle.Update(0, 0.0f);
        ++updates;
        if (puzzle.board.waveIndex >= 0 && startedAt[puzzle.board.waveIndex] == -1)
            startedAt[puzzle.board.waveIndex] = updates;
    }
    // Each piece lights for just over a step: 6 updates of 10 ms.
    EXPECT_EQ(startedAt[1], 6);
    EXPECT_EQ(startedAt[31] - startedAt[30], 6);
    EXPECT_NEAR(updates * 0.01f, 32 * 0.06f, 0.02f);
}

TEST(PlayEffects, ScoreIgnoresZeroAndRollsInTwoSeconds)
{
    GameGfx g(32, 32);
    GAME::PUZZLE_SCORE score;
    score.SetScore(0);
    score.SetScore(-5);
    EXPECT_EQ(score.target, 0);
    EXPECT_EQ(score.speed, 0.0f);
    score.SetScore(100);
    g.game.timer.delta = 0.5f;
    score.Update();
    EXPECT_FLOAT_EQ(score.shown, 25.0f);
    for (int i = 0; i < 4; ++i)
        score.Update();
    EXPECT_FLOAT_EQ(score.shown, 100.0f);
}

TEST(PlayEffects, FloatingTextAndTrailEndOnTime)
{
    GameGfx g(1024, 768);
    ASSERT_TRUE(g.ok);
    g.game.timer.delta = 0.25f;
    GAME::PUZZLE_EXPENSE text(nullptr, "+12", 100, 100);
    int updates = 1;
    while (text.Update() == 0)
        ++updates;
    EXPECT_EQ(updates, 5) << "removed in the first update after its second";

    GAME::PARTICLE_BULLET atTop(nullptr, nullptr, {300.0f, 0.5f}, {512.0f, 1.0f});
    EXPECT_EQ(atTop.Update(), -1);
    g.game.timer.delta = 0.05f;
    GAME::PARTICLE_BULLET rising(nullptr, nullptr, {300.0f, 500.0f}, {512.0f, 1.0f});
    updates = 1;
    while (rising.Update() == 0)
        ++updates;
    EXPECT_NEAR(updates * 0.05f, 0.55f, 0.06f) << "half a second up, then gone";
}

} // namespace

namespace {

int MaxChannelDiff(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    int worst = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        for (int shift = 0; shift < 24; shift += 8)
            worst = std::max(worst, std::abs(static_cast<int>((a[i] >> shift) & 0xFF) -
                                             static_cast<int>((b[i] >> shift) & 0xFF)));
    return worst;
}

} // namespace

// The table and its pieces are drawn once into a layer and shown from it
// while nothing on them changes: the screen must look the same as when
// they are drawn directly, and follow every change.
TEST(PlayLayer, TableLayerLooksLikeDirectDrawing)
{
    CutPuzzle p(480, 360, 4, 0.8f, true);
    ASSERT_TRUE(p.gfx.ok);
    PUZZLE_PIECES_SYSTEM& puzzle = *p.puzzle;
    {
        CaptureStdout quiet;
        puzzle.StartCut();
        puzzle.Update(0, 0.0f);
    }
    puzzle.SetColored(0xFF5A7088u);
    for (BOARD_PIECE* piece : puzzle.board.pieces)
        piece->SetPos(piece->destX, piece->destY);
    puzzle.board.pieces[3]->selected = true;
    puzzle.board.pieces[5]->hover = true;
    const auto draw = [&] { return p.gfx.Frame(0xFF101010, [&] { puzzle.Render(0); }); };
    const auto direct = [&] {
        puzzle.layersOff = true;
        const auto frame = draw();
        puzzle.layersOff = false;
        return frame;
    };
    // Directly first, then through the layer, which is left as the layered frame made it.
    const auto layeredAgainstDirect = [&] {
        const auto reference = direct();
        return MaxChannelDiff(draw(), reference);
    };
    const auto layered = draw();
    const auto again = draw();  // from the layer without drawing it again
    EXPECT_TRUE(puzzle.TableFromLayer());
    EXPECT_EQ(layered, again);
    EXPECT_LE(MaxChannelDiff(layered, direct()), 1);

    // A piece moved on the table shows at once.
    BOARD_PIECE& moved = *puzzle.board.pieces[7];
    const int x = moved.GetPosX(), y = moved.GetPosY();
    moved.SetPos(x + 60, y);
    const auto after = draw();
    EXPECT_LE(MaxChannelDiff(after, direct()), 1);
    EXPECT_GT(MaxChannelDiff(after, layered), 40);

    // Pulsing highlights on top, at the bottom, or in between.
    puzzle.board.order.front()->glow = true;  // a hint brings its pieces to the front
    EXPECT_LE(layeredAgainstDirect(), 1);
    EXPECT_TRUE(puzzle.TableFromLayer()) << "the rest still from the layer";
    puzzle.board.order.front()->glow = false;
    puzzle.board.order[puzzle.board.order.size() - 1]->group = puzzle.board.order[puzzle.board.order.size() - 2]->group = 9;
    puzzle.board.glowGroup = 9;  // a glowing group at the bottom, half way through its glow
    puzzle.board.glowTimer = 1.5f;
    EXPECT_LE(layeredAgainstDirect(), 1);
    EXPECT_TRUE(puzzle.TableFromLayer());
    puzzle.board.order[5]->glow = true;  // and one in between: all drawn directly
    EXPECT_LE(layeredAgainstDirect(), 1);
    EXPECT_FALSE(puzzle.TableFromLayer());
    puzzle.board.order[5]->glow = false;
    puzzle.board.glowGroup = -1;
    puzzle.board.glowTimer = 0.0f;

    // The open pocket with pieces in it, likewise.
    PUZZLE_POCKET& pocket = *puzzle.pocket;
    pocket.open = true;
    pocket.offsetX = static_cast<float>(pocket.innerWidth);
    pocket.offsetY = static_cast<float>(pocket.innerHeight);
    for (int place : {1, 2, 9}) {
        puzzle.board.pieces[place]->inPocket = 1;
        puzzle.board.pieces[place]->SetPos(100 + 90 * place / 2, 120 + 20 * place);
    }
    const auto pocketLayered = draw();
    pocket.slide = 1;  // sliding: drawn directly
    const auto pocketDirect = draw();
    pocket.slide = 0;
    EXPECT_LE(MaxChannelDiff(pocketLayered, pocketDirect), 1);
    EXPECT_GT(MaxChannelDiff(pocketLayered, after), 40);
}

namespace {

// The play field with the turn sounds as real (silent) sounds that
// remember being played.
class Turning : public PlayField {
protected:
    const std::string wav = SilentWav(2205);
    QAL::ST_A right{wav.data(), static_cast<unsigned>(wav.size())};
    QAL::ST_A wrong{wav.data(), static_cast<unsigned>(wav.size())};
    QAL::ST_A* saved[2] = {eElRotation, eElRotationWrong};

    void SetUp() override
    {
        PlayField::SetUp();
        eElRotation = &right;
        eElRotationWrong = &wrong;
    }
    void TearDown() override
    {
        eElRotation = saved[0];
        eElRotationWrong = saved[1];
    }
    int RightClick(int x, int y)
    {
        right.channel = wrong.channel = -1;
        MoveTo(x, y);
        h.Press(SDL_BUTTON_RIGHT);
        const int r = h.lastResult;
        h.Release(SDL_BUTTON_RIGHT);
        return r;
    }
};

} // namespace

TEST_F(Turning, RightClickTurnsOnlyWhatMayTurn)
{
    puzzle.rotationAllowed = false;
    EXPECT_EQ(RightClick(150, 150), 0);
    EXPECT_GE(wrong.channel, 0);
    EXPECT_FALSE(At(0).IsTurning());

    puzzle.rotationAllowed = true;
    RightClick(150, 150);
    EXPECT_GE(right.channel, 0);
    EXPECT_TRUE(At(0).IsTurning() || At(0).rotation != 0);

    // A hinted piece keeps the hint; any other ends it.
    Frames(30);
    puzzle.board.helpActive = true;
    puzzle.board.hint1Row = 0;
    puzzle.board.hint1Col = 1;
    puzzle.board.hint2Row = 0;
    puzzle.board.hint2Col = 2;
    EXPECT_EQ(RightClick(300, 150), 0);
    EXPECT_TRUE(puzzle.board.helpActive);
    EXPECT_EQ(RightClick(600, 150), 1004);
    EXPECT_FALSE(puzzle.board.helpActive);
}

TEST_F(Turning, FinishedFrameCannotBeTakenOrTurned)
{
    puzzle.rotationAllowed = true;
    for (int place : {0, 1, 2, 3, 4, 5, 9, 10, 14, 15, 16, 17, 18, 19})
        At(place).group = 3;
    puzzle.board.borderParts = 1;
    puzzle.board.groupCounter = 3;
    Frames(2);  // the frame goes to the picture's place
    const int x = At(0).GetPosX(), y = At(0).GetPosY();
    EXPECT_EQ(x, 512 - 250 + 50);
    Press(x, y);
    EXPECT_EQ(puzzle.board.hands.held, 0);
    EXPECT_TRUE(puzzle.board.hands.selecting) << "a rubber band instead";
    Release();
    EXPECT_EQ(RightClick(x, y), 0);
    EXPECT_GE(wrong.channel, 0);
    EXPECT_FALSE(At(0).IsTurning());
    EXPECT_EQ(At(0).GetPosX(), x);
}
