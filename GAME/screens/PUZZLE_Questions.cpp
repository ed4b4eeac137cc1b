// The controller's questions over the book and the puzzle: quit, save and
// delete, kept on one stack, and what each answer leads to.
#include "GAME/screens/PUZZLE.h"

#include <algorithm>
#include <utility>

#include "GAME/Sounds.h"
#include "GAME/context/CONTEXT.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/screens/FRAME.h"
#include "GAME/screens/PUZZLE_DELETE_QUEST.h"
#include "GAME/screens/PUZZLE_QUIT_QUEST.h"
#include "GAME/screens/PUZZLE_SAVE_QUEST.h"
#include "GAME/screens/PUZZLE_SAVEPANEL.h"
#include "ST/app/ST_GAME.h"
#include "ST/files/PACK_SCOPE.h"
#include "ST/files/PackPasswords.h"

namespace GAME {

void PUZZLE::Ask(QUESTION kind, std::unique_ptr<PUZZLE_QUESTION> window)
{
    std::erase_if(questions, [kind](const OPEN_QUESTION& q) { return q.kind == kind; });
    questions.push_back({kind, std::move(window)});
}

PUZZLE_QUESTION* PUZZLE::Asking(QUESTION kind) const
{
    const auto open = std::find_if(questions.begin(), questions.end(),
                                   [kind](const OPEN_QUESTION& q) { return q.kind == kind; });
    return open == questions.end() ? nullptr : open->window.get();
}

PUZZLE_QUIT_QUEST* PUZZLE::QuitQuestion() const { return static_cast<PUZZLE_QUIT_QUEST*>(Asking(QUESTION::QUIT)); }

PUZZLE_SAVE_QUEST* PUZZLE::SaveQuestion() const { return static_cast<PUZZLE_SAVE_QUEST*>(Asking(QUESTION::SAVE)); }

PUZZLE_DELETE_QUEST* PUZZLE::DeleteQuestion() const
{
    return static_cast<PUZZLE_DELETE_QUEST*>(Asking(QUESTION::DELETE_SAVE));
}

// The question on top closes once it has answered, before its answer is
// acted on.
bool PUZZLE::UpdateQuestions()
{
    if (questions.empty())
        return false;
    PUZZLE_QUESTION& top = *questions.back().window;
    top.Update(0, 0.0f);
    const WINDOW_RESULT r = top.Result();
    if (r == WINDOW_RESULT::NONE)
        return true;
    const QUESTION kind = questions.back().kind;
    const std::string path = kind == QUESTION::DELETE_SAVE ? DeleteQuestion()->SavePath() : std::string();
    questions.pop_back();
    switch (kind) {
    case QUESTION::QUIT:
        return AnswerQuit(r);
    case QUESTION::SAVE:
        AnswerSave(r);
        return true;
    case QUESTION::DELETE_SAVE:
        AnswerDelete(r, path);
        return true;
    }
    return true;
}

void PUZZLE::RenderQuestions()
{
    for (const OPEN_QUESTION& q : questions)
        q.window->Render(0);
}

bool PUZZLE::AnswerQuit(WINDOW_RESULT r)
{
    if (r != WINDOW_RESULT::OK)
        return true;
    if (!KeepSettings())
        return true;
    if (mode == MODE_PLAY) {
        if (engine != nullptr && engine->board.score != 0) {
            const QAL::PACK_SCOPE gui(GAME::Ctx().res.C_NAME_PACK_GUI, C_PAS_GUI);
            Ask(QUESTION::SAVE, std::make_unique<PUZZLE_SAVE_QUEST>());
            return true;
        }
        LeavePuzzle("Puzzle quit -1");
        return true;
    }
    if (mode == MODE_BOOK) {
        // The Enter that answered must not also start a picture on the way out.
        QAL::TheGame()->Off();
        return true;
    }
    return false;
}

void PUZZLE::AnswerSave(WINDOW_RESULT r)
{
    if (r == WINDOW_RESULT::OK) {
        // A save that failed keeps the puzzle in play, told, with its
        // recovery file; the next way out tries again.
        if (engine != nullptr && engine->board.joinsMade != 0 && !KeepPuzzle())
            return;
        LeavePuzzle("Puzzle quit +1");
        ReloadSaves();
    } else {
        KeepSettings();
        LeavePuzzle("Puzzle quit -1");
    }
}

// A save is deleted only on a yes: a misclick on the trash costs nothing.
void PUZZLE::AskDelete()
{
    const FRAME* save = savePanel->SelectedFrame();
    if (save == nullptr)
        return;
    PlaySound(eButton);
    const QAL::PACK_SCOPE gui(GAME::Ctx().res.C_NAME_PACK_GUI, C_PAS_GUI);
    Ask(QUESTION::DELETE_SAVE, std::make_unique<PUZZLE_DELETE_QUEST>(*save));
}

// The save asked about is found again by its file, so nothing else is
// deleted whatever happened to the list meanwhile.
void PUZZLE::AnswerDelete(WINDOW_RESULT r, const std::string& path)
{
    if (r != WINDOW_RESULT::OK || !savePanel)
        return;
    const int index = savePanel->IndexOf(path);
    if (index >= 0 && savePanel->DeleteSave(index) == -1)
        ReloadSaves();
}

} // namespace GAME
