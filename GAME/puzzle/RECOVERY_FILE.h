#pragma once
// The puzzle in play, written now and then to a file of its own in the
// player's folder, so that a crash, a kill or a power cut costs at most
// the last minute of assembly. The writing happens off the frame thread.
// A file left over by a crash becomes an ordinary numbered save at the
// next start, where the player finds it on the saves page: it takes the
// place of the save it was resumed from, or a new number for a puzzle
// never saved.
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "GAME/puzzle/PUZZLE_STATE.h"

namespace GAME {

class RECOVERY_FILE {
public:
    static constexpr const char* NAME = "recovery.pzl";

    RECOVERY_FILE() = default;
    ~RECOVERY_FILE();
    RECOVERY_FILE(const RECOVERY_FILE&) = delete;
    RECOVERY_FILE& operator=(const RECOVERY_FILE&) = delete;

    // Queued: a newer state replaces one not yet written.
    void Write(const std::string& folder, PUZZLE_STATE state);
    // Waits for a write under way, then deletes the folder's file.
    void Remove(const std::string& folder);
    // Waits until everything queued is on disk.
    void Finish();
    // How many writes have completed (for tests and benchmarks).
    int Written() const;
    // A write queued or under way: its outcome is still to come.
    bool Busy() const;
    // Why a write failed, once for each run of failures (a write that
    // works ends it); empty when there is nothing new to tell.
    std::string TakeFailure();

    static bool IsRecovery(const std::string& path);
    // A numbered save's own name ("12.pzl"): nothing else may be followed
    // from a recovery file.
    static bool IsSaveName(const std::string& name);
    // The name of the numbered save at path in folder (which ends in "/"),
    // or empty when path is no such save.
    static std::string SaveNameIn(const std::string& folder, const std::string& path);
    // The folder's leftover file made a save: over the save it continues
    // when that is still there and readable as the same puzzle, else under
    // the first free number. The save's path, or empty when there was none
    // (or it could not be moved).
    static std::string Adopt(const std::string& folder);

private:
    struct JOB {
        std::string path;
        PUZZLE_STATE state;
    };
    mutable std::mutex lock;
    std::condition_variable changed;
    std::optional<JOB> pending;
    bool busy = false;
    bool stopping = false;
    int written = 0;
    bool failing = false;     // the last write failed
    std::string failure;      // not yet taken
    std::thread worker;

    void Run();
    static std::string AdoptAsNew(const std::string& folder);
    static bool CanReplace(const std::string& folder, const std::string& name, const PUZZLE_STATE& recovered);
};

} // namespace GAME
