// Cost of the play panel's tools at 300 and 1100 pieces: one Sort, one
// hint search that finds a pair among scattered pieces, and one that tries
// every attempt and finds none (all pieces joined but the count not done).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "BenchGame.h"
#include "BenchShort.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"

namespace {

using Clock = std::chrono::steady_clock;

// Best of seven runs of reps calls, per call: a busy machine only slows a run.
double MillisPer(int reps, const std::function<void()>& call)
{
    double best = 1e30;
    for (int round = 0; round < BenchSize(7, 1); ++round) {
        const auto start = Clock::now();
        for (int i = 0; i < reps; ++i)
            call();
        best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - start).count() / reps);
    }
    return best;
}

void Bench(int w, int h, int count)
{
    const std::string path = WriteBenchPicture(w, h, "tools");
    GAME::PUZZLE_PIECES_SYSTEM puzzle;
    puzzle.Init(path.c_str(), nullptr, nullptr, count, 0, true, 1.0f, 0);
    std::remove(path.c_str());
    puzzle.StartCut();
    puzzle.Update(0, 0.0f);
    for (GAME::BOARD_PIECE* p : puzzle.board.pieces)
        p->SetPos(p->destX, p->destY);
    const std::string n = std::to_string(puzzle.board.pieces.size());
    std::printf("bench: tool_sort_%s_pieces %.3f ms\n", n.c_str(), MillisPer(BenchSize(50, 1), [&] { puzzle.Sort(); }));
    int found = 0;
    const double hint = MillisPer(BenchSize(50, 1), [&] {
        puzzle.board.HelpOff();
        found += puzzle.Help() ? 1 : 0;
    });
    std::printf("bench: tool_hint_%s_pieces %.3f ms\n", n.c_str(), hint);
    for (GAME::BOARD_PIECE* p : puzzle.board.pieces)
        p->group = 1;
    const double none = MillisPer(BenchSize(5, 1), [&] {
        puzzle.board.hint1Row = puzzle.board.hint1Col = puzzle.board.hint2Row = puzzle.board.hint2Col = -1;
        found += puzzle.Help() ? 1 : 0;
    });
    std::printf("bench: tool_hint_none_%s_pieces %.3f ms\n", n.c_str(), none);
    if (found == 0)
        std::printf("no hint was ever found\n");
}

} // namespace

int main()
{
    return WithGame(1024, 768, [](QAL::ST_GAME&) {
        if (BenchShort()) {
            Bench(800, 600, 3);
            return;
        }
        Bench(800, 600, 15);
        Bench(1920, 1080, 25);
    });
}
