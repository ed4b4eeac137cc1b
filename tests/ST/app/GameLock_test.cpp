// One game per player files: the lock, the second copy's ask to be shown,
// and a lock that goes with its process, however that ends.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TempDir.h"
#include "ST/app/GameLock.h"

using QAL::GameLock;

namespace {

bool Within(const std::function<bool()>& done)
{
    for (int i = 0; i < 200 && !done(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return done();
}

} // namespace

TEST(GameLock, OneHolderPerFolderAndTheSecondMayAskToBeShown)
{
    TempDir a;
    const std::string folder = a.Root().string() + "/";
    GameLock first(folder);
    ASSERT_EQ(first.Take(), GameLock::TAKEN);
    GameLock second(folder);
    EXPECT_EQ(second.Take(), GameLock::BUSY);
    EXPECT_FALSE(second.AskToShow()) << "nobody listens yet";
    std::atomic<int> asked{0};
    first.Listen([&asked] { ++asked; });
    EXPECT_TRUE(second.AskToShow());
    EXPECT_TRUE(Within([&] { return asked == 1; }));

    TempDir b;
    GameLock elsewhere(b.Root().string() + "/");
    EXPECT_EQ(elsewhere.Take(), GameLock::TAKEN) << "another folder has a lock of its own";
    EXPECT_FALSE(elsewhere.AskToShow()) << "and no holder but itself";
}

TEST(GameLock, TheLockGoesWithAKilledHolder)
{
    TempDir dir;
    const std::string folder = dir.Root().string() + "/";
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        GameLock held(folder);
        const char taken = held.Take() == GameLock::TAKEN ? 1 : 0;
        if (::write(ready[1], &taken, 1) != 1)
            ::_exit(1);
        ::pause();
        ::_exit(0);
    }
    char taken = 0;
    ASSERT_EQ(::read(ready[0], &taken, 1), 1);
    ASSERT_EQ(taken, 1);
    {
        GameLock second(folder);
        EXPECT_EQ(second.Take(), GameLock::BUSY);
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    GameLock after(folder);
    EXPECT_EQ(after.Take(), GameLock::TAKEN) << "no lock is left behind";
}
