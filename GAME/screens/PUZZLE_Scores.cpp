// Finished puzzles in the player's progress file: writing a win, what the
// menu reads back (the score board button, the book's completion marks),
// and the three result windows of the menu bar.
#include "GAME/screens/PUZZLE.h"

#include <filesystem>

#include "GAME/shared/SharedArt.h"
#include "GAME/context/CONTEXT.h"
#include "GAME/players/PROFILE.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/players/PUZZLE_PLAYER_PROFILE.h"
#include "GAME/scores/JDIALOGWIN.h"
#include "GAME/scores/LIDER_BOARD.h"
#include "GAME/scores/PROGRESS_FILE.h"
#include "GAME/scores/SCORE_BOARD.h"
#include "GAME/scores/TROFEI_PANEL.h"
#include "GAME/scores/TROPHY_RULES.h"
#include "GAME/screens/FRAME.h"
#include "GAME/screens/FRAME_CHOISE_GROUP.h"
#include "GAME/screens/PLAY_PANEL.h"
#include "ST/core/Trace.h"
#include "ST/files/PACK_SCOPE.h"
#include "ST/files/PackPasswords.h"
#include "ST/widgets/BUTTONACT.h"

namespace GAME {

std::string PUZZLE::ProgressPath() const
{
    return profile->GetPlayerDir() + (Ctx().res.C_NAME_PROGRESS_FILE != nullptr ? Ctx().res.C_NAME_PROGRESS_FILE : "");
}

void PUZZLE::OpenWinWindow()
{
    auto record = std::make_unique<REG>(*engine->winRecord);
    if (PUZZLE_PLAYER_PROFILE* player = profile->GetSettings())
        TROPHY_RULES::Award(*player, engine->board.Figures(), *record);
    const QAL::PACK_SCOPE gui(Ctx().res.C_NAME_PACK_GUI, C_PAS_GUI);
    Open(WINDOW::WIN, std::make_unique<JDIALOGWIN>(Ctx().res.chSTBACK, "", comix, record.release(), 25, 10, 10, 50));
}

void PUZZLE::SaveComplitePuzzle()
{
    if (engine == nullptr || completionSaved)
        return;
    completionSaved = true;
    QAL::Trace("Saving score...");
    const std::string path = ProgressPath();
    std::error_code error;
    if (std::filesystem::exists(path, error) && IsThisPuzzleWasCollected(engine->smallPicturePath) != 1)
        QAL::Trace("100%    !!!");
    PROGRESS_FILE::ENTRY entry;
    entry.face = engine->smallPicturePath;
    entry.score = engine->board.score;
    entry.count = engine->board.columns * engine->board.rows;
    entry.rotation = engine->rotationAllowed;
    entry.time = engine->board.playTime;
    profile->CreateProfileDir();
    const bool recorded = PROGRESS_FILE::Append(path, entry);
    // The tools are put away for the win.
    if (playPanel)
        for (int tool = PLAY_PANEL::PICTURE_VIEW; tool <= PLAY_PANEL::MAGNIFIER; ++tool)
            playPanel->DropButton(tool);
    if (KeepSettings() && !recorded)
        Tell(Ctx().text.chTEXT_SETTINGS_FAILED);
}

int PUZZLE::IsThisPuzzleWasCollected(const std::string& face)
{
    if (CollectedFaces().count(face) != 0)
        return 1;
    QAL::Trace(face + " not detected ");
    return -1;
}

std::set<std::string> PUZZLE::CollectedFaces() const
{
    std::set<std::string> faces;
    for (const PROGRESS_FILE::ENTRY& e : PROGRESS_FILE::Read(ProgressPath()))
        faces.insert(e.face);
    return faces;
}

void PUZZLE::CheckScoreBoard()
{
    std::error_code error;
    scoresButton->Activate(std::filesystem::is_regular_file(ProgressPath(), error));
}

void PUZZLE::MarkCollected()
{
    const std::set<std::string> faces = CollectedFaces();
    for (auto& g : groups)
        for (auto& f : g->frames)
            f->collected = faces.count(f->thumbPath) != 0;
    if (ownGroup)
        for (auto& f : ownGroup->frames)
            f->collected = faces.count(f->thumbPath) != 0;
}

void PUZZLE::OnOffScores()
{
    if (ScoreBoard() != nullptr) {
        Close(WINDOW::SCORES);
        return;
    }
    const QAL::PACK_SCOPE gui(Ctx().res.C_NAME_PACK_GUI, C_PAS_GUI);
    auto board = std::make_unique<SCORE_BOARD>(comix);
    board->AddProgress(ProgressPath());
    Open(WINDOW::SCORES, std::move(board));
}

void PUZZLE::OnOffLiders()
{
    if (LeaderBoard() != nullptr) {
        Close(WINDOW::LEADERS);
        return;
    }
    const QAL::PACK_SCOPE gui(Ctx().res.C_NAME_PACK_GUI, C_PAS_GUI);
    auto board = std::make_unique<LIDER_BOARD>(comix);
    profile->GetNames();
    bool current = false;
    for (const QAL::QALVECPTR<char*>* n = profile->names; n != nullptr; n = n->next) {
        const std::string name = n->name;
        current = current || name == profile->playerName;
        const int score = profile->GetScore4Player(name);
        if (score != -1)
            board->AddLider(name, score);
    }
    // The current player counts even before the player's folder is listed.
    if (!current)
        board->AddLider(profile->playerName, profile->GetSettings()->totalScore);
    profile->ClearNames();
    Open(WINDOW::LEADERS, std::move(board));
}

void PUZZLE::OnOffTrofeis()
{
    if (TrophyPanel() != nullptr) {
        Close(WINDOW::TROPHIES);
        return;
    }
    const QAL::PACK_SCOPE gui(Ctx().res.C_NAME_PACK_GUI, C_PAS_GUI);
    Open(WINDOW::TROPHIES, std::make_unique<QAL::TROFEI_PANEL>(comix, *profile->GetSettings()));
}

} // namespace GAME
