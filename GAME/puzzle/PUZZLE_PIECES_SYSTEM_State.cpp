// Saving a puzzle in play and resuming it: the state file holds no shapes,
// so a resume cuts the same picture again and puts every piece back.
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "GAME/shared/OWN_PICTURES.h"
#include "GAME/shared/SCREEN_CHOICE.h"
#include "GAME/context/CONTEXT.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/puzzle/PUZZLE_STATE.h"
#include "GAME/puzzle/RECOVERY_FILE.h"
#include "ST/app/ST_GAME.h"
#include "ST/core/Trace.h"
#include "ST/files/AtomicFile.h"
#include "ST/files/PACK_SCOPE.h"
#include "ST/files/PackPasswords.h"

namespace GAME {
namespace {

bool SomethingAt(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found && !ec;
}

// Two screen settings that give the same screen (the system's own size and
// that size chosen by name) are the same resolution.
bool SameScreen(int a, int b)
{
    if (a == b)
        return true;
    const JST::iPOINT sa = ScreenSize(a, QAL::TheGame()->systemRes), sb = ScreenSize(b, QAL::TheGame()->systemRes);
    return sa.x > 0 && sa.x == sb.x && sa.y == sb.y;
}

} // namespace

PUZZLE_STATE PUZZLE_PIECES_SYSTEM::TakeState(int resolution) const
{
    PUZZLE_STATE s;
    s.picture = picturePath;
    s.thumbnail = smallPicturePath;
    s.pack = packName;
    s.shortSide = pieceCount;
    s.distortPercent = static_cast<int>(distortion * 100.0f);
    s.extraOption = extraOption;
    s.floating = litleFrameShown;
    s.pictureView = pictureView;
    s.rotation = rotationAllowed;
    s.resolution = resolution;
    board.Store(s);
    return s;
}

// A resumed puzzle goes back to its own file; a new one takes the first free
// number, or the last number when all are taken.
std::string PUZZLE_PIECES_SYSTEM::SaveFileName(const std::string& folder) const
{
    if (!savePath.empty() && !RECOVERY_FILE::IsRecovery(savePath))
        return savePath;
    const int last = std::max(1, Ctx().cfg.C_MAX_SAVES - 1);
    std::string name;
    for (int n = 1; n <= last; ++n) {
        name = folder + std::to_string(n) + ".pzl";
        if (!SomethingAt(name))
            break;
    }
    QAL::Trace("writing " + name);
    return name;
}

bool PUZZLE_PIECES_SYSTEM::SavePuzzleState(const std::string& folder, int resolution)
{
    QAL::Trace("Player dir " + folder);
    if (!HasCut())
        return false;  // nothing cut yet: nothing to resume
    const std::string path = SaveFileName(folder);
    std::string error;
    if (!QAL::AtomicFile::Write(path, TakeState(resolution).Xml(), &error)) {
        QAL::Trace("Puzzle not saved: " + error);
        return false;
    }
    savePath = path;
    QAL::Trace("Puzzle saved as " + path);
    return true;
}

bool PUZZLE_PIECES_SYSTEM::LoadPuzzleState(const std::string& path, int resolution)
{
    QAL::Trace("Loading... " + path);
    PUZZLE_STATE s;
    std::string why;
    if (!s.Read(path, why)) {
        QAL::Trace("Save refused (" + why + "): " + path);
        return false;
    }
    QAL::Trace("loaded");
    QAL::Trace("initialisation");
    if (OWN_PICTURES::IsRef(s.picture)) {
        // The player's own picture, which only ever lies in the pictures folder.
        const std::string fitted =
            OWN_PICTURES::Fitted(OWN_PICTURES::NameOf(s.picture), QAL::TheGame()->GetScreenWidth(),
                                 OWN_PICTURES::FieldHeight(QAL::TheGame()->GetScreenHeight()));
        if (fitted.empty()) {
            QAL::Trace("Save refused (its own picture is gone): " + path);
            return false;
        }
        Init(fitted.c_str(), nullptr, nullptr, s.shortSide, 0, false, static_cast<float>(s.distortPercent) / 100.0f,
             s.extraOption);
        picturePath = s.picture;
        packName.clear();
    } else {
        std::string pack = s.pack;
        Init(s.picture.c_str(), pack.empty() ? nullptr : pack.data(), C_PAS_IMAGE, s.shortSide, 0, false,
             static_cast<float>(s.distortPercent) / 100.0f, s.extraOption);
    }
    if (!picture || picture->GetTexture() == 0) {
        QAL::Trace("Save refused (its picture cannot be loaded): " + path);
        return false;
    }
    int cols = 0, rws = 0, cw = 0, ch = 0;
    CUT_LAYOUT::GridSize(picture->size.x, picture->size.y, pieceCount, cols, rws, cw, ch);
    if (static_cast<long>(cols) * rws > PUZZLE_STATE::MAX_PIECES || cw < 4 || ch < 4) {
        QAL::Trace("Save refused (a piece count no cut can make of its picture): " + path);
        return false;
    }
    SetSmImg(s.thumbnail.c_str());
    Narezator();
    // Counters no cut of this many pieces can have would overflow in play.
    s.KeepInRange(static_cast<int>(board.pieces.size()));
    rotationAllowed = s.rotation;
    savePath = path;
    const JST::iPOINT pocketSize = pocket ? JST::iPOINT{pocket->pocketWidth, pocket->pocketHeight} : JST::iPOINT{};
    board.Restore(s, pocket ? &pocketSize : nullptr);
    QAL::Trace("Saved resolution " + std::to_string(s.resolution) + ", current " + std::to_string(resolution));
    savedAtOtherScreen = !SameScreen(s.resolution, resolution);
    stage = STAGE_PLAY;
    scoreView.SetScore(board.score);
    return true;
}

} // namespace GAME
