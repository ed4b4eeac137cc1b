#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <thread>

#include "BakedData.h"
#include "CaptureStdout.h"
#include "GAME/context/CONTEXT.h"
#include "TempDir.h"
#include "TempProfile.h"
#include "TextFile.h"
#include "GAME/app/StartUp.h"
#include "ST/app/GameLock.h"
#include "ST/app/ST_GAME.h"

namespace {

struct Ended {
    int code;
    std::string out;
};

Ended Start(std::vector<const char*> args)
{
    args.insert(args.begin(), "kusochki");
    CaptureStdout out;
    const int code = GAME::StartUp(static_cast<int>(args.size()), args.data());
    return {code, out.Take()};
}

// Every file and folder under root, with what it holds.
std::map<std::string, std::string> Everything(const std::filesystem::path& root)
{
    std::map<std::string, std::string> all;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
        const auto when = std::filesystem::last_write_time(e.path()).time_since_epoch().count();
        all[e.path().string()] = (e.is_regular_file() ? ReadTextFile(e.path()) : "folder") + std::to_string(when);
    }
    return all;
}

} // namespace

// Answered before anything starts: no application object, no window.
TEST(StartUp, OptionsThatEndAtOnce)
{
    TempDir empty;
    QAL::ST_GAME* const before = QAL::TheGame();
    const Ended help = Start({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: kusochki [OPTION]...")) << help.out;

    const Ended version = Start({"--version", "--windowed"});
    EXPECT_EQ(version.code, 0);
    EXPECT_TRUE(version.out.starts_with("kusochki ")) << version.out;

    EXPECT_EQ(Start({"--no-such-option"}).code, 2);
    const Ended noData = Start({"--data-dir", empty.Root().c_str()});
    EXPECT_EQ(noData.code, 1);
    EXPECT_EQ(noData.out, "");
    EXPECT_EQ(QAL::TheGame(), before) << "no application object was made";
}

// The launcher clicked twice: the second copy asks the first to show its
// window and ends, before it has an application object, and without
// touching a single file.
TEST(StartUp, ASecondCopyOnTheSamePlayerFilesTouchesNothingAndEnds)
{
    TempProfile profile;
    const std::filesystem::path here = std::filesystem::current_path();
    const std::string data = BakedGameFolder().string();
    std::string folder;
    {
        // The names the game's configuration gives its profile folder.
        std::filesystem::current_path(data);
        CaptureStdout quiet;
        GAME::LoadConfig(GAME::Ctx());
        std::filesystem::current_path(here);
        folder = QAL::ST_GAME::ProfileFolder(GAME::Ctx().cfg.chTEXT_COMPANY_NAME) + GAME::Ctx().cfg.chTEXT_PRODUCT_NAME + "/";
    }
    std::filesystem::create_directories(folder);
    TempProfile::Write(folder + "game.xml", "<Config/>");
    QAL::GameLock first(folder);
    ASSERT_EQ(first.Take(), QAL::GameLock::TAKEN);
    std::atomic<int> asked{0};
    first.Listen([&asked] { ++asked; });
    const auto before = Everything(profile.Root());
    QAL::ST_GAME* const game = QAL::TheGame();

    const Ended second = Start({"--data-dir", data.c_str()});
    std::filesystem::current_path(here);
    EXPECT_EQ(second.code, 0);
    for (int i = 0; i < 200 && asked == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(asked, 1) << "the running game was asked to show its window";
    EXPECT_EQ(QAL::TheGame(), game) << "no application object was made";
    EXPECT_EQ(Everything(profile.Root()), before);
}
