// Other players' lifetime scores, for the leaderboard.
#include "GAME/players/PROFILE.h"

#include <cstddef>
#include <cstring>
#include <filesystem>

#include "GAME/players/PUZZLE_PLAYER_PROFILE.h"
#include "ST/core/Trace.h"
#include "ST/files/iFile.h"

namespace GAME {

int PROFILE::GetScore4Player(const std::string& name)
{
    QAL::Trace("4 name " + name);
    if (name == playerName)
        return settings->totalScore;
    // A name from the folder list may only ever reach its own folder.
    if (!IsUsableName(name)) {
        QAL::Trace("Not a player's name; no score read");
        return -1;
    }
    const std::string path = gameDir + name + "/set.bin";
    QAL::Trace("Checking... " + path);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return -1;
    uint8_t bytes[sizeof(PUZZLE_PLAYER_PROFILE)] = {};
    if (QAL::ifile.LoadData(path.c_str(), bytes, sizeof bytes) != 0)
        return -1;
    // Only the score is taken from someone else's (possibly damaged) record.
    int32_t score = 0;
    std::memcpy(&score, bytes + offsetof(PUZZLE_PLAYER_PROFILE, totalScore), sizeof score);
    QAL::Trace("file exist");
    QAL::Trace("NAME " + name + " ADR " + path + " SCORE " + std::to_string(score));
    return score < 0 ? 0 : score;
}

} // namespace GAME
