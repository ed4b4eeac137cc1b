#include "GAME/puzzle/RECOVERY_FILE.h"

#include <filesystem>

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
        if (!QAL::AtomicFile::Write(job.path, job.state.Xml(), &error))
            QAL::Trace("Recovery file not written: " + error);
        guard.lock();
        busy = false;
        ++written;
        changed.notify_all();
    }
}

bool RECOVERY_FILE::IsRecovery(const std::string& path)
{
    return fs::path(path).filename() == NAME;
}

std::string RECOVERY_FILE::Adopt(const std::string& folder)
{
    const fs::path from = folder + NAME;
    std::error_code ec;
    if (!fs::is_regular_file(fs::symlink_status(from, ec)))
        return "";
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
