#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaptureStdout.h"
#include "TempDir.h"
#include "GAME/StartUp.h"
#include "ST/app/Globals.h"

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

} // namespace

// Answered before anything starts: no application object, no window.
TEST(StartUp, OptionsThatEndAtOnce)
{
    TempDir empty;
    QAL::ST_GAME* const before = Game;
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
    EXPECT_EQ(Game, before) << "no application object was made";
}
