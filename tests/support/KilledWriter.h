#pragma once
// Kills a writer at random moments: the test binary starts itself again,
// running only the named child test with the env variable set to a folder,
// and SIGKILLs it a random wait after the child said it starts writing
// (Started), so a slow start on a busy machine never eats the wait; check
// runs after every kill.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

struct KilledWriter {
    std::string childTest;    // "Suite.Name" of the writing child
    std::string envName;      // tells the child where to write
    std::string folder;
    int rounds = 40;
    int minWaitMs = 40;
    int maxWaitMs = 250;
    unsigned seed = 20261214;

    static constexpr const char* STARTED = ".started";

    // Called by the child just before it starts writing.
    static void Started(const std::string& folder) { std::ofstream(folder + "/" + STARTED) << "1"; }

    // The number of kills; a child that ended on its own fails the test.
    int Run(const std::function<void(int kill)>& check) const
    {
        const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
        const std::string filter = "--gtest_filter=" + childTest;
        const std::string env = envName + "=" + folder;
        std::vector<char*> envp;
        for (char** e = environ; *e != nullptr; ++e)
            envp.push_back(*e);
        envp.push_back(const_cast<char*>(env.c_str()));
        envp.push_back(nullptr);
        char* argv[] = {const_cast<char*>(self.c_str()), const_cast<char*>(filter.c_str()), nullptr};

        std::mt19937 random(seed);
        std::uniform_int_distribution<int> wait(minWaitMs, maxWaitMs);
        int kills = 0;
        for (int round = 0; round < rounds; ++round) {
            pid_t child = 0;
            EXPECT_EQ(posix_spawn(&child, self.c_str(), nullptr, nullptr, argv, envp.data()), 0);
            if (!WaitUntilStarted(child))
                return kills;
            std::this_thread::sleep_for(std::chrono::milliseconds(wait(random)));
            ::kill(child, SIGKILL);
            int status = 0;
            ::waitpid(child, &status, 0);
            EXPECT_TRUE(WIFSIGNALED(status)) << "the child was no longer writing when killed";
            if (!WIFSIGNALED(status))
                return kills;
            ++kills;
            check(kills);
            if (::testing::Test::HasFatalFailure())
                return kills;
        }
        return kills;
    }

private:
    bool WaitUntilStarted(pid_t child) const
    {
        const std::filesystem::path marker = std::filesystem::path(folder) / STARTED;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!std::filesystem::exists(marker)) {
            int status = 0;
            if (::waitpid(child, &status, WNOHANG) == child) {
                ADD_FAILURE() << "the child ended before it started writing";
                return false;
            }
            if (std::chrono::steady_clock::now() > giveUp) {
                ::kill(child, SIGKILL);
                ::waitpid(child, &status, 0);
                ADD_FAILURE() << "the child never started writing";
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        std::filesystem::remove(marker);
        return true;
    }
};
