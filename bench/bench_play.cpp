// Cost of one frame of play (update, scene, post pass with the magnifier)
// at 1024 x 768 with 48, 300 and 1100 pieces scattered (1100 both from a
// picture larger than the screen and from one that fits it), a held group of up
// to 20 pieces lifted, a tenth of the pieces in the open pocket. The
// "_redrawn" figures draw everything every frame, as happens while pulsing
// highlights lie in the middle of the pile. The largest case is measured
// again letterboxed into a 1920 x 1080 display.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include "BenchGame.h"
#include "BenchShort.h"
#include "GAME/context/CONTEXT.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"

namespace {

using Clock = std::chrono::steady_clock;


void Frame(QAL::ST_GAME& game, GAME::PUZZLE_PIECES_SYSTEM& puzzle)
{
    game.timer.delta = 1.0f / 90.0f;
    puzzle.Update(0, 0.0f);
    game.input.Update(0);
    QAL::QALGFX& gfx = game.gfx;
    if (gfx.BeginFrame() == 0) {
        puzzle.Render(0);
        gfx.EndFrame();
        gfx.BeginPostFrame();
        puzzle.PostRender();
        gfx.EndPostFrame();
    }
}

// Best of five runs of 60 frames: a busy machine only ever makes a run slower.
double MillisPerFrame(QAL::ST_GAME& game, GAME::PUZZLE_PIECES_SYSTEM& puzzle)
{
    for (int i = 0; i < BenchSize(10, 1); ++i)
        Frame(game, puzzle);
    const int frames = BenchSize(60, 2);
    double best = 1e30;
    for (int round = 0; round < BenchSize(5, 1); ++round) {
        const auto start = Clock::now();
        for (int i = 0; i < frames; ++i)
            Frame(game, puzzle);
        best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - start).count() / frames);
    }
    return best;
}

void Bench(QAL::ST_GAME& game, int w, int h, int count, const char* suffix = "")
{
    const std::string path = WriteBenchPicture(w, h, "play");
    GAME::PUZZLE_PIECES_SYSTEM puzzle;
    puzzle.Init(path.c_str(), nullptr, nullptr, count, 0, true, 1.0f, 0);
    std::remove(path.c_str());
    puzzle.StartCut();
    puzzle.Update(0, 0.0f);
    int lifted = 0;
    for (size_t i = 0; i < puzzle.board.pieces.size(); ++i) {
        GAME::BOARD_PIECE& p = *puzzle.board.pieces[i];
        p.SetPos(p.destX, p.destY);
        if (i % 10 == 3 && lifted < 20) {
            p.lift = 1.0f;
            ++lifted;
        } else if (i % 10 == 7) {
            p.inPocket = 1;
        }
    }
    puzzle.pocket->open = true;
    puzzle.pocket->slide = 1;
    puzzle.magnifier = true;
    game.input.EventMouseMove(512, 384);
    const std::string name = "play_frame_" + std::to_string(puzzle.board.pieces.size()) + "_pieces" + suffix;
    std::printf("bench: %s %.2f ms\n", name.c_str(), MillisPerFrame(game, puzzle));
    // With the two picture tools on as well: the picture under the pieces
    // and the floating picture over them.
    puzzle.bShowFrame();
    puzzle.bShowLitleFrame();
    std::printf("bench: %s_picture_tools %.2f ms\n", name.c_str(), MillisPerFrame(game, puzzle));
    puzzle.bShowFrame();
    puzzle.bShowLitleFrame();
    puzzle.layersOff = true;
    std::printf("bench: %s_redrawn %.2f ms\n", name.c_str(), MillisPerFrame(game, puzzle));
}

} // namespace

int main()
{
    // The game's art (the floating picture's buttons come from its level
    // pack) is found from the baked game folder beside this build's benches.
    const std::filesystem::path game = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "game";
    if (std::filesystem::exists(game / "DATA")) {
        std::filesystem::current_path(game);
        GAME::LoadConfig(GAME::Ctx());
    }
    const int result = WithGame(1024, 768, [](QAL::ST_GAME& game) {
        Bench(game, 800, 600, 6);
        if (BenchShort())
            return;
        Bench(game, 800, 600, 15);
        Bench(game, 1920, 1080, 25);
        // The same count from a picture the set-up would fit on this screen.
        Bench(game, 1000, 562, 25, "_fitting");
    });
    // The most common desktop: the same screen scaled into a 1920 x 1080
    // display, which fills twice the pixels.
    return result | WithGame(1920, 1080, [](QAL::ST_GAME& game) {
        game.gfx.SetAdaptScreen(1024, 768);
        Bench(game, 1000, 562, BenchSize(25, 3), "_fitting_letterboxed_1920x1080");
    });
}
