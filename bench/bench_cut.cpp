// Cost of cutting a whole picture into pieces, as a puzzle starts: the
// grid, every piece's copy, bevel and soft outline, and the pieces made.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include "BenchGame.h"
#include "BenchShort.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"

namespace {

using Clock = std::chrono::steady_clock;


struct RESULT {
    double ms;
    size_t pieces;
};

RESULT CutOnce(const std::string& path, int count)
{
    GAME::PUZZLE_PIECES_SYSTEM puzzle;
    puzzle.Init(path.c_str(), nullptr, nullptr, count, 0, true, 1.0f, 0);
    const auto start = Clock::now();
    puzzle.Narezator();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    return {ms, puzzle.board.pieces.size()};
}

void Bench(int w, int h, int count)
{
    const std::string path = WriteBenchPicture(w, h, "cut");
    RESULT best{1e30, 0};
    // Best of five: a busy machine only ever makes a run slower.
    for (int round = 0; round < BenchSize(5, 1); ++round) {
        const RESULT r = CutOnce(path, count);
        if (r.ms < best.ms)
            best = r;
    }
    std::remove(path.c_str());
    const std::string name = "narezator_" + std::to_string(w) + "x" + std::to_string(h) + "_" + std::to_string(count);
    std::printf("bench: %s %.1f ms\n", name.c_str(), best.ms);
    std::printf("bench: %s_pieces %zu pieces\n", name.c_str(), best.pieces);
    std::printf("bench: %s_rate %.0f pieces/s\n", name.c_str(), static_cast<double>(best.pieces) / best.ms * 1000.0);
}

} // namespace

int main()
{
    return WithGame(1024, 768, [](QAL::ST_GAME&) {
        Bench(800, 600, 3);
        if (BenchShort())
            return;
        Bench(800, 600, 15);
        Bench(1920, 1080, 15);
        Bench(1920, 1080, 25);
    });
}
