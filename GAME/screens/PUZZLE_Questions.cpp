// The controller's modal windows over the book and the puzzle (the quit,
// save and delete questions, the three boards of the menu bar, the
// settings, the players, the finished puzzle's window, the resolution
// question, the help and the notice) kept on one stack, each on its layer,
// and what each answer leads to.
#include "GAME/screens/PUZZLE.h"

#include <algorithm>
#include <utility>

#include "GAME/shared/Sounds.h"
#include "GAME/context/CONTEXT.h"
#include "GAME/players/PAZZLE_PROFILE_MANAGER.h"
#include "GAME/players/PROFILE.h"
#include "GAME/players/PUZZLE_OPTIONS_GAME.h"
#include "GAME/players/PUZZLE_SETTINGS.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/scores/JDIALOGWIN.h"
#include "GAME/scores/LIDER_BOARD.h"
#include "GAME/scores/SCORE_BOARD.h"
#include "GAME/scores/TROFEI_PANEL.h"
#include "GAME/screens/FAQ_SCREEN.h"
#include "GAME/screens/FRAME.h"
#include "GAME/screens/PUZZLE_DELETE_QUEST.h"
#include "GAME/screens/PUZZLE_MESSAGE_RESOLUTION.h"
#include "GAME/screens/PUZZLE_NOTICE.h"
#include "GAME/screens/PUZZLE_QUIT_QUEST.h"
#include "GAME/screens/PUZZLE_SAVE_QUEST.h"
#include "GAME/screens/PUZZLE_SAVEPANEL.h"
#include "ST/app/ST_GAME.h"
#include "ST/files/PACK_SCOPE.h"
#include "ST/files/PackPasswords.h"

namespace GAME {

PUZZLE::LAYER PUZZLE::LayerOf(WINDOW kind)
{
    switch (kind) {
    case WINDOW::OPTIONS:
    case WINDOW::WIN:
    case WINDOW::RESOLUTION:
        return LAYER::OVER_TIPS;
    case WINDOW::HELP:
        return LAYER::HELP;
    case WINDOW::NOTICE:
        return LAYER::NOTICE;
    default:
        return LAYER::UNDER_TIPS;
    }
}

void PUZZLE::Open(WINDOW kind, std::unique_ptr<MODAL_WINDOW> window)
{
    Close(kind);
    windows.push_back({kind, LayerOf(kind), std::move(window)});
}

void PUZZLE::Close(WINDOW kind)
{
    std::erase_if(windows, [kind](const OPEN_WINDOW& w) { return w.kind == kind; });
}

void PUZZLE::ClosePuzzleWindows()
{
    std::erase_if(windows, [](const OPEN_WINDOW& w) { return w.layer > LAYER::UNDER_TIPS && w.layer < LAYER::NOTICE; });
}

MODAL_WINDOW* PUZZLE::Opened(WINDOW kind) const
{
    const auto open =
        std::find_if(windows.begin(), windows.end(), [kind](const OPEN_WINDOW& w) { return w.kind == kind; });
    return open == windows.end() ? nullptr : open->window.get();
}

PUZZLE_QUIT_QUEST* PUZZLE::QuitQuestion() const { return static_cast<PUZZLE_QUIT_QUEST*>(Opened(WINDOW::QUIT)); }

PUZZLE_SAVE_QUEST* PUZZLE::SaveQuestion() const { return static_cast<PUZZLE_SAVE_QUEST*>(Opened(WINDOW::SAVE)); }

PUZZLE_DELETE_QUEST* PUZZLE::DeleteQuestion() const
{
    return static_cast<PUZZLE_DELETE_QUEST*>(Opened(WINDOW::DELETE_SAVE));
}

LIDER_BOARD* PUZZLE::LeaderBoard() const { return static_cast<LIDER_BOARD*>(Opened(WINDOW::LEADERS)); }

SCORE_BOARD* PUZZLE::ScoreBoard() const { return static_cast<SCORE_BOARD*>(Opened(WINDOW::SCORES)); }

QAL::TROFEI_PANEL* PUZZLE::TrophyPanel() const
{
    return static_cast<QAL::TROFEI_PANEL*>(Opened(WINDOW::TROPHIES));
}

PUZZLE_SETTINGS* PUZZLE::SettingsWindow() const
{
    return static_cast<PUZZLE_SETTINGS*>(Opened(WINDOW::SETTINGS));
}

PUZZLE_OPTIONS_GAME* PUZZLE::OptionsWindow() const
{
    return static_cast<PUZZLE_OPTIONS_GAME*>(Opened(WINDOW::OPTIONS));
}

FAQ_SCREEN* PUZZLE::HelpScreen() const { return static_cast<FAQ_SCREEN*>(Opened(WINDOW::HELP)); }

PUZZLE_NOTICE* PUZZLE::Notice() const { return static_cast<PUZZLE_NOTICE*>(Opened(WINDOW::NOTICE)); }

PAZZLE_PROFILE_MANAGER* PUZZLE::PlayersWindow() const
{
    return static_cast<PAZZLE_PROFILE_MANAGER*>(Opened(WINDOW::PLAYERS));
}

JDIALOGWIN* PUZZLE::WinWindow() const { return static_cast<JDIALOGWIN*>(Opened(WINDOW::WIN)); }

PUZZLE_MESSAGE_RESOLUTION* PUZZLE::ResolutionQuestion() const
{
    return static_cast<PUZZLE_MESSAGE_RESOLUTION*>(Opened(WINDOW::RESOLUTION));
}

bool PUZZLE::UpdateWindows(LAYER highest, LAYER lowest)
{
    const auto inLayer = [](int layer) {
        return [layer](const OPEN_WINDOW& w) { return static_cast<int>(w.layer) == layer; };
    };
    const auto under = [&](int layer) {
        return std::any_of(windows.begin(), windows.end(), [&](const OPEN_WINDOW& w) {
            return static_cast<int>(w.layer) < layer && w.layer >= lowest;
        });
    };
    for (int layer = static_cast<int>(highest); layer >= static_cast<int>(lowest); --layer) {
        const auto top = std::find_if(windows.rbegin(), windows.rend(), inLayer(layer));
        if (top == windows.rend())
            continue;
        // A window not shown yet (the help in its first seconds) leaves the
        // keys to one the player sees under it.
        if (!top->window->HoldsInput() && under(layer))
            continue;
        if (UpdateWindow(top->kind))
            return true;
    }
    return false;
}

// A window closes once it has answered, before its answer is acted on.
bool PUZZLE::UpdateWindow(WINDOW kind)
{
    MODAL_WINDOW& window = *Opened(kind);
    const int change = window.Update();
    const WINDOW_RESULT r = window.Result();
    if (r == WINDOW_RESULT::NONE)
        return Unanswered(kind, change);
    return Answered(kind, r);
}

bool PUZZLE::Unanswered(WINDOW kind, int change)
{
    switch (kind) {
    case WINDOW::SETTINGS:
        SettingsChanged(change);
        break;
    case WINDOW::OPTIONS:
        OptionsChanged(change);
        break;
    case WINDOW::PLAYERS:
        if (change == PAZZLE_PROFILE_MANAGER::DELETE &&
            profile->DeleteSelected(*PlayersWindow()) == PROFILE::PLAYERS::CHANGED)
            PlayerChanged();
        break;
    case WINDOW::WIN:
        if (change == JDIALOGWIN::REPLAY) {
            Close(kind);
            Replay();
            return true;
        }
        // The finished puzzle goes on under it (its flashes, its effects);
        // its pieces take no pointer any more.
        return false;
    default:
        break;
    }
    // What a change led to may have closed it: it took the input then.
    const MODAL_WINDOW* open = Opened(kind);
    return open == nullptr || open->HoldsInput();
}

bool PUZZLE::Answered(WINDOW kind, WINDOW_RESULT r)
{
    const std::string path = kind == WINDOW::DELETE_SAVE ? DeleteQuestion()->SavePath() : std::string();
    // The players window is asked what it shows before it goes.
    const bool playerChanged = kind == WINDOW::PLAYERS && r == WINDOW_RESULT::OK &&
                               profile->Chosen(*PlayersWindow()) == PROFILE::PLAYERS::CHANGED;
    Close(kind);
    switch (kind) {
    case WINDOW::QUIT:
        return AnswerQuit(r);
    case WINDOW::SAVE:
        AnswerSave(r);
        return true;
    case WINDOW::DELETE_SAVE:
        AnswerDelete(r, path);
        return true;
    case WINDOW::SETTINGS:
        AnswerSettings();
        return true;
    case WINDOW::PLAYERS:
        if (playerChanged)
            PlayerChanged();
        return true;
    case WINDOW::OPTIONS:
        AnswerOptions();
        return true;
    case WINDOW::WIN:
        // Its OK, Enter or Escape: back to the book.
        BackToBook();
        return true;
    case WINDOW::RESOLUTION:
        if (r == WINDOW_RESULT::CANCEL)
            BackToBook();
        return true;
    case WINDOW::HELP:
        // The engine asks for the pocket help once the first help is closed.
        if (engine != nullptr)
            engine->FirstHelpClosed();
        return true;
    case WINDOW::LEADERS:
    case WINDOW::SCORES:
    case WINDOW::TROPHIES:
    case WINDOW::NOTICE:
        // They only show something: any answer closes them.
        return true;
    }
    return true;
}

void PUZZLE::OpenPlayers() { Open(WINDOW::PLAYERS, profile->PlayerWindow()); }

void PUZZLE::PlayerChanged()
{
    ReloadSaves();
    SetPrefences();
}

void PUZZLE::ResetWindows()
{
    for (const OPEN_WINDOW& w : windows)
        w.window->Reset();
}

void PUZZLE::RenderWindows(LAYER layer)
{
    for (const OPEN_WINDOW& w : windows)
        if (w.layer == layer)
            w.window->Render();
}

bool PUZZLE::AnswerQuit(WINDOW_RESULT r)
{
    if (r != WINDOW_RESULT::OK)
        return true;
    if (!KeepSettings())
        return true;
    if (mode == MODE_PLAY) {
        if (engine != nullptr && engine->board.score != 0) {
            const QAL::PACK_SCOPE gui(Ctx().res.C_NAME_PACK_GUI, C_PAS_GUI);
            Open(WINDOW::SAVE, std::make_unique<PUZZLE_SAVE_QUEST>());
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
    const QAL::PACK_SCOPE gui(Ctx().res.C_NAME_PACK_GUI, C_PAS_GUI);
    Open(WINDOW::DELETE_SAVE, std::make_unique<PUZZLE_DELETE_QUEST>(*save));
}

// The save asked about is found again by its file, so nothing else is
// deleted whatever happened to the list meanwhile.
void PUZZLE::AnswerDelete(WINDOW_RESULT r, const std::string& path)
{
    if (r != WINDOW_RESULT::OK || !savePanel)
        return;
    const int index = savePanel->IndexOf(path);
    if (index >= 0 && savePanel->DeleteSave(index) == PUZZLE_SAVEPANEL::EMPTY)
        ReloadSaves();
}

} // namespace GAME
