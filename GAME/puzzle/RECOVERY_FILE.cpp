#include "GAME/puzzle/RECOVERY_FILE.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "ST/core/Trace.h"
#include "ST/files/AtomicFile.h"

namespace GAME {
namespace fs = std::filesystem;

RECOVERY_FILE::~RECOVERY_FILE()
{
    {
        std::lock_guard<std::mutex> guard(lock);
        stopping = true;
    }
    changed.notify_all();
    if (worker.joinable())
        worker.join();
}

void RECOVERY_FILE::Write(const std::string& folder, PUZZLE_STATE state)
{
    {
        std::lock_guard<std::mutex> guard(lock);
        pending = JOB{folder + NAME, std::move(state)};
        if (!worker.joinable())
            worker = std::thread(&RECOVERY_FILE::Run, this);
    }
    changed.notify_all();
}

void RECOVERY_FILE::Finish()
{
    std::unique_lock<std::mutex> guard(lock);
    changed.wait(guard, [this] { return !pending && !busy; });
}

void RECOVERY_FILE::Remove(const std::string& folder)
{
    {
        std::unique_lock<std::mutex> guard(lock);
        pending.reset();
        changed.wait(guard, [this] { return !busy; });
    }
    std::error_code ec;
    fs::remove(folder + NAME, ec);
}

int RECOVERY_FILE::Written() const
{
    std::lock_guard<std::mutex> guard(lock);
    return written;
}

bool RECOVERY_FILE::Busy() const
{
    std::lock_guard<std::mutex> guard(lock);
    return pending.has_value() || busy;
}

// Everything still queued is written before the thread ends.
void RECOVERY_FILE::Run()
{
    std::unique_lock<std::mutex> guard(lock);
    for (;;) {
        changed.wait(guard, [this] { return pending || stopping; });
        if (!pending)
            return;
        JOB job = std::move(*pending);
        pending.reset();
        busy = true;
        guard.unlock();
        std::string error;
        const bool ok = QAL::AtomicFile::Write(job.path, job.state.Xml(), &error);
        if (!ok)
            QAL::Trace("Recovery file not written: " + error);
        guard.lock();
        if (!ok && !failing)
            failure = error;
        failing = !ok;
        busy = false;
        ++written;
        changed.notify_all();
    }
}

std::string RECOVERY_FILE::TakeFailure()
{
    std::lock_guard<std::mutex> guard(lock);
    return std::exchange(failure, std::string());
}

bool RECOVERY_FILE::IsRecovery(const std::string& path)
{
    return fs::path(path).filename() == NAME;
}

bool RECOVERY_FILE::IsSaveName(const std::string& name)
{
    constexpr size_t MOST_DIGITS = 9;
    const std::string ending = ".pzl";
    if (name.size() <= ending.size() || name.size() > MOST_DIGITS + ending.size() ||
        name.compare(name.size() - ending.size(), ending.size(), ending) != 0 || name.front() == '0')
        return false;
    return std::all_of(name.begin(), name.end() - static_cast<long>(ending.size()),
                       [](char c) { return c >= '0' && c <= '9'; });
}

std::string RECOVERY_FILE::SaveNameIn(const std::string& folder, const std::string& path)
{
    if (path.size() <= folder.size() || path.compare(0, folder.size(), folder) != 0)
        return "";
    const std::string name = path.substr(folder.size());
    return IsSaveName(name) ? name : "";
}

std::string RECOVERY_FILE::Adopt(const std::string& folder)
{
    const std::string from = folder + NAME;
    std::error_code ec;
    if (!fs::is_regular_file(fs::symlink_status(from, ec)))
        return "";
    PUZZLE_STATE s;
    std::string why;
    if (!s.Read(from, why)) {
        // Kept whole for the player to see, as any damaged save is.
        QAL::Trace("Recovery file damaged (" + why + ")");
        return AdoptAsNew(folder);
    }
    if (s.continues.empty())
        return AdoptAsNew(folder);
    const std::string name = s.continues;
    s.continues.clear();  // a save never names another
    std::string error;
    if (!CanReplace(folder, name, s)) {
        // Forgotten before the move: a crash between the two must not make
        // it a new save twice.
        if (!QAL::AtomicFile::Write(from, s.Xml(), &error))
            QAL::Trace("Recovery file not rewritten: " + error);
        return AdoptAsNew(folder);
    }
    // The old save stays until the new one is whole; a crash before the
    // recovery file is gone only repeats this at the next start.
    const std::string to = folder + name;
    if (!QAL::AtomicFile::Write(to, s.Xml(), &error)) {
        QAL::Trace("Recovery file kept where it is: " + error);
        return "";
    }
    fs::remove(from, ec);
    if (ec)
        QAL::Trace("Recovery file not removed: " + ec.message());
    QAL::Trace("Recovered puzzle saved over " + to);
    return to;
}

// Only a readable save of the same puzzle is replaced: one the game cannot
// read stays as it is, and so does another puzzle under that name.
bool RECOVERY_FILE::CanReplace(const std::string& folder, const std::string& name, const PUZZLE_STATE& recovered)
{
    if (!IsSaveName(name)) {
        QAL::Trace("Recovery file names no save of its folder");
        return false;
    }
    const std::string path = folder + name;
    std::error_code ec;
    if (!fs::is_regular_file(fs::symlink_status(path, ec))) {
        QAL::Trace("The save the recovery file continues is gone: " + name);
        return false;
    }
    PUZZLE_STATE old;
    std::string why;
    if (!old.Read(path, why)) {
        QAL::Trace("The save the recovery file continues is damaged (" + why + "): " + name);
        return false;
    }
    if (old.picture != recovered.picture || old.pack != recovered.pack || old.shortSide != recovered.shortSide) {
        QAL::Trace("The save the recovery file continues holds another puzzle: " + name);
        return false;
    }
    return true;
}

std::string RECOVERY_FILE::AdoptAsNew(const std::string& folder)
{
    const fs::path from = folder + NAME;
    std::error_code ec;
    for (int n = 1; n < 100000; ++n) {
        const std::string to = folder + std::to_string(n) + ".pzl";
        const fs::file_type type = fs::symlink_status(to, ec).type();
        if (type != fs::file_type::not_found) {
            if (ec)
                break;
            continue;
        }
        fs::rename(from, to, ec);
        if (ec) {
            QAL::Trace("Recovery file kept where it is: " + ec.message());
            return "";
        }
        QAL::Trace("Recovered puzzle saved as " + to);
        return to;
    }
    QAL::Trace("Recovery file kept where it is: no free save name");
    return "";
}

} // namespace GAME
