// Opening the score board over a progress file of 10, 1000 and 10 000 wins
// (spread over the thumbnails of the baked picture book), as the menu's
// button opens it: the board made from the GUI pack, the file read, a row
// and (once per picture) a thumbnail for every win, and the first frame
// drawn. Medians of 7 openings, in milliseconds.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <epoxy/gl.h>
#include <unistd.h>

#include "BenchGame.h"
#include "BenchShort.h"
#include "GAME/shared/SharedArt.h"
#include "GAME/context/CONTEXT.h"
#include "GAME/scores/SCORE_BOARD.h"
#include "GAME/screens/FRAME.h"
#include "GAME/screens/FRAME_CHOISE_GROUP.h"
#include "ST/files/PACK_SCOPE.h"
#include "ST/files/PackPasswords.h"

namespace {

using Clock = std::chrono::steady_clock;

std::vector<std::string> Faces()
{
    std::vector<std::string> faces;
    const QAL::PACK_SCOPE thumbnails(GAME::Ctx().res.C_NAME_PACK_IMAGE_PREV, C_PAS_IMAGE);
    for (const auto& group : FRAME_CHOISE_GROUP::ReadList("pzls.xml"))
        for (const auto& frame : group->frames)
            faces.push_back(frame->thumbPath);
    if (faces.empty())
        faces.push_back("none.jpg");
    return faces;
}

std::string WriteProgress(int n, const std::vector<std::string>& faces)
{
    const std::string path = "/tmp/kusochki-bench-progress-" + std::to_string(getpid()) + ".xml";
    std::ofstream out(path);
    out << "<?xml version=\"1.0\"?>\n<root>\n";
    for (int i = 0; i < n; ++i)
        out << "\t<element face=\"" << faces[static_cast<size_t>(i) % faces.size()] << "\" score=\"" << 1000 + i
            << "\" count=\"" << 12 + i % 300 << "\" rotata=\"false\" time=\"" << 60 + i << ".5\" />\n";
    out << "</root>\n";
    return path;
}

double OpenOnce(QAL::ST_GAME& game, const std::string& path)
{
    const auto t = Clock::now();
    const QAL::PACK_SCOPE gui(GAME::Ctx().res.C_NAME_PACK_GUI, C_PAS_GUI);
    GAME::SCORE_BOARD board(comix);
    board.AddProgress(path);
    if (game.gfx.BeginFrame() == 0) {
        game.gfx.EndFrame();
        game.gfx.BeginPostFrame();
        board.Render(0);
        game.gfx.EndPostFrame();
    }
    glFinish();
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

} // namespace

int main()
{
    const std::filesystem::path game = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "game";
    if (!std::filesystem::exists(game / "DATA")) {
        std::printf("bench: score_board skipped: no baked game folder\n");
        return 0;
    }
    std::filesystem::current_path(game);
    GAME::LoadConfig(GAME::Ctx());
    return WithGame(1024, 768, [](QAL::ST_GAME& game) {
        GAME::LoadSharedSprites(nullptr);
        GAME::LoadSharedFonts();
        GAME::LoadBlackTranslucent();
        const std::vector<std::string> faces = Faces();
        for (int n : BenchShort() ? std::vector<int>{10} : std::vector<int>{10, 1000, 10000}) {
            const std::string path = WriteProgress(n, faces);
            std::vector<double> times;
            for (int i = 0; i < BenchSize(7, 1); ++i)
                times.push_back(OpenOnce(game, path));
            std::remove(path.c_str());
            std::sort(times.begin(), times.end());
            std::printf("bench: score_board_open_%d %.2f ms\n", n, times[times.size() / 2]);
        }
        GAME::UnloadSharedArt();
    });
}
