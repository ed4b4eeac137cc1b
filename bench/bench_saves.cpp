// Saving and resuming a puzzle of 48, 300 and 1100 pieces: the save (state
// taken and written), the resume (file read, picture loaded, pieces cut and
// put back), and what the recovery file costs the frame thread (the state
// taken; the writing happens on its own thread).
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "BenchGame.h"
#include "BenchShort.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/puzzle/PUZZLE_STATE.h"

namespace {

using Clock = std::chrono::steady_clock;

double Millis(Clock::time_point since)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

void Bench(int w, int h, int count)
{
    // Saves name their picture relative to the game folder: work in a temporary one.
    const std::string source = WriteBenchPicture(w, h, "saves");
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("kusochki-bench-saves-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(source, folder / "picture.png", std::filesystem::copy_options::overwrite_existing);
    std::remove(source.c_str());
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);

    GAME::PUZZLE_PIECES_SYSTEM puzzle;
    puzzle.Init("picture.png", nullptr, nullptr, count, 0, true, 0.3f, 0);
    puzzle.StartCut();
    puzzle.Update(0, 0.0f);
    const std::string name = std::to_string(puzzle.board.pieces.size()) + "_pieces";

    double save = 1e30;
    for (int i = 0; i < BenchSize(5, 1); ++i) {
        const auto start = Clock::now();
        puzzle.SavePuzzleState("./", 786432);
        save = std::min(save, Millis(start));
    }
    double snapshot = 1e30;
    for (int i = 0; i < BenchSize(20, 1); ++i) {
        const auto start = Clock::now();
        const GAME::PUZZLE_STATE s = puzzle.TakeState(786432);
        snapshot = std::min(snapshot, Millis(start));
    }
    double resume = 1e30;
    for (int i = 0; i < BenchSize(3, 1); ++i) {
        GAME::PUZZLE_PIECES_SYSTEM again;
        const auto start = Clock::now();
        again.LoadPuzzleState(puzzle.savePath, 786432);
        resume = std::min(resume, Millis(start));
    }
    std::printf("bench: save_%s %.2f ms\n", name.c_str(), save);
    std::printf("bench: resume_%s %.1f ms\n", name.c_str(), resume);
    std::printf("bench: recovery_frame_cost_%s %.3f ms\n", name.c_str(), snapshot);
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
}

} // namespace

int main()
{
    return WithGame(1024, 768, [](QAL::ST_GAME&) {
        Bench(800, 600, 6);
        if (BenchShort())
            return;
        Bench(800, 600, 15);
        Bench(1000, 562, 25);
    });
}
