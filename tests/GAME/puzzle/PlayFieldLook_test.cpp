// A puzzle in play drawn from the baked game data: scattered pieces, a
// lifted piece with its shadow, a group glowing after a join, the open
// pocket with pieces in it, a rubber band, the magnifier and the win
// flashes. With KUSOCHKI_SHOTS set to a folder the frames are saved there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BakedData.h"
#include "CaptureStdout.h"
#include "GameGfx.h"
#include "PngFile.h"
#include "TempDir.h"
#include "GAME/Loader.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"
#include "ST/files/ConfigFile.h"
#include "ST/files/LoadConfig.h"
#include "ST/files/PackPasswords.h"
#include "ST/files/ResourceFile.h"
#include "ST/files/iFile.h"

namespace fs = std::filesystem;

namespace {

using GAME::PUZZLE_PIECES;
using GAME::PUZZLE_PIECES_SYSTEM;

constexpr int kW = 1024, kH = 768;

// The game's data as the loader leaves it: fonts and the shared sprites.
class Baked {
public:
    TempDir dir;
    GameGfx g{kW, kH};
    std::unique_ptr<QAL::JFONT> bigFont, expense;
    std::unique_ptr<JSPRITE> shadow, white;
    bool ok = false;

    Baked()
    {
        if (!g.ok || !LinkBakedData({"PuzzleComix.fnt", "Font_big.fnt", "Tahtah.fnt", "numbers.fnt"}))
            return;
        CaptureStdout quiet;
        LoadConfig();
        UsePack(C_NAME_PACK_FONTS, C_PAS_FONTS);
        bigFont = std::make_unique<QAL::JFONT>(chFONT_BIG, 0);
        expense = std::make_unique<QAL::JFONT>(chFONT_EXPENSE, 0);
        bigFont->space = FONT_SPACE_BIG;
        bigFont->SetColor(C_FONT_MAIN_COLOR);
        expense->space = FONT_SPACE_EXPENSE;
        UsePack(C_NAME_PACK_MENU, C_PAS_MENY);
        shadow = std::make_unique<JSPRITE>(chQShadow, 0);
        white = std::make_unique<JSPRITE>(chWhitePlain, 0);
        UsePack(nullptr, nullptr);
        big = bigFont.get();
        expenseFont = expense.get();
        shadowSplain = shadow.get();
        whiteSplain = white.get();
        ok = true;
    }
    ~Baked()
    {
        big = expenseFont = nullptr;
        shadowSplain = whiteSplain = nullptr;
        UsePack(nullptr, nullptr);
    }

    // A frame with the post pass, as the game draws it.
    std::vector<uint32_t> Shot(const std::string& name, PUZZLE_PIECES_SYSTEM& puzzle)
    {
        std::vector<uint32_t> frame;
        g.gfx.CaptureFrames(&frame);
        g.gfx.SetClearColor(0xFF202428);
        if (g.gfx.BeginFrame() == 0) {
            puzzle.Render(0);
            g.gfx.EndFrame();
            g.gfx.BeginPostFrame();
            puzzle.PostRender();
            g.gfx.EndPostFrame();
        }
        g.gfx.CaptureFrames(nullptr);
        if (const char* folder = std::getenv("KUSOCHKI_SHOTS"))
            WritePng((fs::path(folder) / (name + ".png")).string(), kW, kH, frame);
        return frame;
    }
};

class Table {
public:
    Baked& b;
    std::unique_ptr<PUZZLE_PIECES_SYSTEM> puzzle;
    QAL::ST_INPUT& in;

    Table(Baked& baked, const char* picture, int count, bool rotation) : b(baked), in(baked.g.game.input)
    {
        {
            CaptureStdout quiet;
            puzzle = std::make_unique<PUZZLE_PIECES_SYSTEM>();
            UsePack(C_NAME_PACK_IMAGE_SMAL, C_PAS_IMAGE);
            puzzle->Init(picture, count, static_cast<int>(kH * 0.9f), nullptr, rotation, 1.0f, 0);
            UsePack(nullptr, nullptr);
        }
        puzzle->SetColored(0xFF6F8FA8u);
        puzzle->stage = PUZZLE_PIECES_SYSTEM::STAGE_CUT;
        Frame();
    }
    void Frame()
    {
        b.g.game.timer.delta = 1.0f / 60.0f;
        CaptureStdout quiet;
        puzzle->Update(0, 0.0f);
        in.Update(0);
    }
    void Frames(float seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i)
            Frame();
    }
    PUZZLE_PIECES& At(int place) { return *puzzle->pieces[place]; }
};

// How many pixels of the frame are of a bluish selection tint.
int Bluish(const std::vector<uint32_t>& frame)
{
    int n = 0;
    for (uint32_t c : frame)
        n += (c & 0xFF) > ((c >> 16) & 0xFF) + 60;
    return n;
}

TEST(PlayFieldLook, PuzzleInPlay)
{
    Baked b;
    if (!b.ok)
        GTEST_SKIP() << "no baked game data";
    Table t(b, "boats.jpg", 5, true);
    PUZZLE_PIECES_SYSTEM& puzzle = *t.puzzle;
    ASSERT_GT(puzzle.pieces.size(), 20u);
    t.Frames(2.5f);
    const auto scattered = b.Shot("play_scattered", puzzle);

    // Two neighbours joined, still glowing; another piece lifted in the hand.
    PUZZLE_PIECES& a = t.At(0);
    PUZZLE_PIECES& n = t.At(1);
    a.rotation = n.rotation = 0;
    a.angle = n.angle = 0.0f;
    a.SetPos(300, 420);
    n.SetPos(300 + n.cellW + 2, 423);
    puzzle.timeSinceJoin = 3.0f;
    {
        CaptureStdout quiet;
        ASSERT_TRUE(puzzle.Banzai(puzzle.IndexOf(&a)));
    }
    t.Frames(0.2f);
    PUZZLE_PIECES& lifted = t.At(7);
    const JST::fPOINT at = lifted.GetPos();
    t.in.EventMouseMove(static_cast<int>(at.x), static_cast<int>(at.y));
    t.Frame();
    t.in.EventMouseLkm(true);
    t.Frame();
    for (int i = 0; i < 35; ++i) {
        t.in.EventMouseMove(static_cast<int>(at.x) + 4 * i, static_cast<int>(at.y) + 2 * i);
        t.Frame();
    }
    EXPECT_EQ(lifted.lift, 1.0f);
    EXPECT_GE(puzzle.glowGroup, 1);
    b.Shot("play_lifted_and_glow", puzzle);
    t.in.EventMouseLkm(false);
    t.Frames(0.8f);

    // The pocket open with pieces in it, a rubber band, the magnifier.
    puzzle.pocket->open = true;
    puzzle.pocket->slide = 1;
    for (int place : {10, 11, 12})
        t.At(place).inPocket = 1;
    t.At(10).SetPos(120, 120);
    t.At(11).SetPos(260, 150);
    t.At(12).SetPos(180, 290);
    t.Frames(0.8f);
    EXPECT_EQ(puzzle.pocket->SlideX(), 0.0f);
    // From the empty margin of the table, across its bottom-right corner.
    t.in.EventMouseMove(1010, 755);
    t.Frame();
    t.in.EventMouseLkm(true);
    t.Frame();
    t.in.EventMouseMove(640, 470);
    t.Frame();
    ASSERT_TRUE(puzzle.selecting);
    puzzle.magnifier = true;
    const auto busy = b.Shot("play_pocket_band_magnifier", puzzle);
    EXPECT_GT(Bluish(busy), Bluish(scattered) + 5000) << "the rubber band tints the table";
    t.in.EventMouseLkm(false);
    t.Frame();
}

TEST(PlayFieldLook, WinFlashes)
{
    Baked b;
    if (!b.ok)
        GTEST_SKIP() << "no baked game data";
    Table t(b, "cups.jpg", 3, false);
    PUZZLE_PIECES_SYSTEM& puzzle = *t.puzzle;
    t.Frames(2.0f);
    // Everything joined at home but the last piece, which then joins.
    const int cw = puzzle.pieces[0]->cellW, ch = puzzle.pieces[0]->cellH;
    const float w = static_cast<float>(puzzle.picture->size.x) * puzzle.picture->scale.x;
    const float h = static_cast<float>(puzzle.picture->size.y) * puzzle.picture->scale.y;
    const int x0 = static_cast<int>(kW / 2 - w / 2 + cw / 2.0f), y0 = static_cast<int>(kH / 2 - h / 2 + ch / 2.0f);
    const int last = static_cast<int>(puzzle.pieces.size()) - 1;
    for (PUZZLE_PIECES* piece : puzzle.pieces) {
        piece->SetPos(x0 + piece->column * cw, y0 + piece->row * ch);
        if (piece != puzzle.pieces[last])
            piece->group = 5;
    }
    puzzle.groupCounter = 5;
    puzzle.joinsMissing = 2;
    puzzle.borderParts = 1;
    puzzle.frameSize = last;
    puzzle.waveIndex = -2;
    puzzle.pieces[last]->Move(3.0f, -2.0f);
    {
        CaptureStdout quiet;
        ASSERT_TRUE(puzzle.Banzai(puzzle.IndexOf(puzzle.pieces[last])));
    }
    ASSERT_EQ(puzzle.joinsMissing, 1);
    t.Frames(1.45f);  // the join glow is over; a flash at its brightest
    ASSERT_GE(puzzle.flashIndex, 0);
    b.Shot("play_win_flash", puzzle);
}

} // namespace
