// The controller's frame: who gets the input, in a fixed order, and what
// each answer leads to.
#include "GAME/screens/PUZZLE.h"

#include <utility>

#include "GAME/shared/Effects.h"
#include "GAME/shared/Sounds.h"
#include "GAME/context/CONTEXT.h"
#include "GAME/players/PROFILE.h"
#include "GAME/players/PUZZLE_OPTIONS_GAME.h"
#include "GAME/players/PUZZLE_PLAYER_PROFILE.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/screens/FAQ_SCREEN.h"
#include "GAME/screens/FRAME_CHOISE_GROUP.h"
#include "GAME/screens/PLAY_PANEL.h"
#include "GAME/screens/PUZZLE_BOOK.h"
#include "GAME/screens/PUZZLE_IMG_HCANGE_SCREEN.h"
#include "GAME/screens/PUZZLE_SAVEPANEL.h"
#include "GAME/puzzle/RECOVERY_FILE.h"
#include "ST/app/ST_GAME.h"
#include "ST/core/JENUM.h"
#include "ST/core/Trace.h"
#include "ST/files/PACK_SCOPE.h"
#include "ST/files/PackPasswords.h"
#include "ST/gfx/PARTIC.h"
#include "ST/widgets/BUTTONACT.h"
#include "ST/widgets/JBUTTON.h"

namespace GAME {
namespace {

bool Held(int vk)
{
    const int k = QAL::TheGame()->input.Key(vk);
    return k != 0 && k != 255;
}

bool WentDown(int vk) { return QAL::TheGame()->input.Key(vk) == 1; }

} // namespace

int PUZZLE::Update(int, float)
{
    if (UpdateNotice())
        return 0;
    if (Held(QAL::JENUM::KEY_CONTROL) && Held(QAL::JENUM::KEY_Q))
        GoodCloseGame();
    if (Opened(WINDOW::NOTICE) != nullptr || UpdateMagnifierClick())
        return 0;
    int mx = 0;
    int my = 0;
    QAL::TheGame()->input.GetMousePos(&mx, &my);
    FollowMouse(*snowCursor, mx, my);
    // A moving pointer makes the trail; a still one lets it fade out, and
    // then nothing moves on screen. Where it first is, it has not moved.
    snowCursor->firing = trailFrom != JST::iPOINT(-1, -1) && JST::iPOINT(mx, my) != trailFrom;
    trailFrom = {mx, my};
    snowCursor->Update(0, 0.0f);
    blowCursor->Update(0, 0.0f);

    if (!std::exchange(preferencesApplied, true)) {
        SetPrefences();
        SettingsOff();
        return 0;
    }
    // The notice had its turn above. A window has the frame it closes in:
    // its Enter or Escape is not the book's too.
    if (UpdateWindows(LAYER::HELP, LAYER::UNDER_TIPS))
        return 0;
    if (mode == MODE_PLAY) {
        UpdatePlay();
        return 0;
    }
    if (mode == MODE_SETUP && setupScreen) {
        UpdateSetup();
        return 0;
    }
    TakeOwnPictures();
    UpdateBook();
    return 0;
}

bool PUZZLE::UpdateMagnifierClick()
{
    const int mx = QAL::TheGame()->input.GetMouseX();
    const int my = QAL::TheGame()->input.GetMouseY();
    const bool left = QAL::TheGame()->input.Lkm() == 1;
    if (left)
        BlowAt(*blowCursor, mx, my);
    if ((left || QAL::TheGame()->input.Rkm() == 1) && engine != nullptr && engine->magnifier) {
        engine->SetMagnifer();
        if (playPanel)
            playPanel->DropButton(PLAY_PANEL::MAGNIFIER);
        return true;
    }
    return false;
}

bool PUZZLE::UpdatePlay()
{
    const int r = playPanel ? playPanel->Update(0, 0.0f) : PLAY_PANEL::NONE;
    if (r == PLAY_PANEL::HELD)
        return true;
    if (r != PLAY_PANEL::NONE) {
        engine->board.HelpOff();
        UseTool(r);
        return true;
    }
    // The player's choices the hands follow, as they are now.
    const PUZZLE_PLAYER_PROFILE& player = *profile->GetSettings();
    const PUZZLE_PIECES_SYSTEM::CHOICES choices{.quickPlacement = player.fastCollector, .helpsWanted = player.showFaq};
    UpdateEngineResult(engine->Step(choices));
    // The frame closed: the border-only view is over, its button comes up.
    if (std::exchange(engine->board.borderButtonUp, false) && playPanel)
        playPanel->DropButton(PLAY_PANEL::BORDER_VIEW);
    UpdateRecovery();
    return true;
}

void PUZZLE::UseTool(int tool)
{
    switch (tool) {
    case PLAY_PANEL::EXIT:
        OnPuzzleExit();
        return;
    case PLAY_PANEL::SORT:
        engine->Sort();
        return;
    case PLAY_PANEL::SETTINGS:
        LevelOptOnOff();
        return;
    default:
        break;
    }
    bool on = false;
    switch (tool) {
    case PLAY_PANEL::PICTURE_VIEW: on = engine->bShowFrame(); break;
    case PLAY_PANEL::BORDER_VIEW: on = engine->SetBorder(); break;
    case PLAY_PANEL::HINT: on = engine->Help(); break;
    case PLAY_PANEL::FLOATING_PICTURE: on = engine->bShowLitleFrame(); break;
    case PLAY_PANEL::MAGNIFIER: on = engine->SetMagnifer(); break;
    default: return;
    }
    if (!playPanel)
        return;
    if (on)
        playPanel->PushButton(tool);
    else
        playPanel->DropButton(tool);
    // The floating picture takes the next press, not the selection band.
    if (on && tool == PLAY_PANEL::FLOATING_PICTURE)
        engine->board.hands.selecting = false;
}

void PUZZLE::UpdateEngineResult(PLAY_RESULT r)
{
    switch (r) {
    case PLAY_RESULT::COMPLETE:
        // The win sequence has begun: the tools wait, and there is nothing
        // left to recover.
        if (playPanel)
            playPanel->Deactivate();
        puzzleWon = true;
        recovery->Remove(profile->GetPlayerDir());
        break;
    case PLAY_RESULT::MAGNIFIER_OFF:
    case PLAY_RESULT::FRAME_CLOSED:
    case PLAY_RESULT::HINT_ENDED:
        // The engine put the magnifier, the floating picture or the hint away itself.
        if (playPanel)
            playPanel->DropButton(r == PLAY_RESULT::MAGNIFIER_OFF  ? PLAY_PANEL::MAGNIFIER
                                  : r == PLAY_RESULT::FRAME_CLOSED ? PLAY_PANEL::FLOATING_PICTURE
                                                                   : PLAY_PANEL::HINT);
        break;
    case PLAY_RESULT::WON:
        OpenWinWindow();
        SaveComplitePuzzle();
        break;
    case PLAY_RESULT::POCKET_HELP:
        OnOffFAQ(HELP::POCKET);
        break;
    default:
        break;
    }
}

void PUZZLE::BackToBook()
{
    LeavePuzzle(nullptr);
    ReloadSaves();
    CheckScoreBoard();
    MarkCollected();
}

bool PUZZLE::UpdateSetup()
{
    // A grid built since the last frame replaces the one shown.
    engine->TakeGrid();
    const int r = setupScreen->Update();
    if (r == PUZZLE_IMG_HCANGE_SCREEN::CHANGED) {
        engine->SetOptions(setupScreen->GetCount(), setupScreen->GetDistort() / 100.0f,
                           setupScreen->GetRotAccept(), 0);
        engine->RequestGrid(static_cast<unsigned long>(-1));
    } else if (r == PUZZLE_IMG_HCANGE_SCREEN::ACCEPT) {
        mode = MODE_PLAY;
        engine->StartCut();
        InitPlayPanel();
        OnOffFAQ(HELP::MOUSE);
    } else if (r == PUZZLE_IMG_HCANGE_SCREEN::CANCEL) {
        LeavePuzzle(nullptr);
        setupScreen.reset();
    }
    return true;
}

void PUZZLE::UpdateBook()
{
    if (upperPanel->Update(0, 0.0f) == 1) {
        PlaySound(eButton);
        KeepSettings();
        OpenPlayers();
    }
    if (playButton->Update(0, 0.0f) == 1)
        StartNow();
    if (scoresButton->Update(0, 0.0f) == 1 && scoresButton->active) {
        PlaySound(eButton);
        OnOffScores();
    }
    if (changeButton->active && changeButton->Update(0, 0.0f) == 1)
        SetPzlOpt();
    if (topButton->Update(0, 0.0f) == 1) {
        PlaySound(eButton);
        OnOffLiders();
    }
    if (trophiesButton->Update(0, 0.0f) == 1) {
        PlaySound(eButton);
        OnOffTrofeis();
    }
    if (optionsButton->Update(0, 0.0f) == 1) {
        PlaySound(eButton);
        SetMainOptions();
    }
    if (exitButton->Update(0, 0.0f) == 1) {
        PlaySound(eButton);
        OnPuzzleExit();
    }
    // A button above may have opened the quit question or started a puzzle.
    if (QuitQuestion() != nullptr || mode != MODE_BOOK)
        return;
    if (WentDown(QAL::JENUM::KEY_ESCAPE)) {
        OnPuzzleExit();
        return;
    }
    if (WentDown(QAL::JENUM::KEY_ENTER)) {
        StartNow();
        return;
    }
    if (const int tab = book->Update(); tab != PUZZLE_BOOK::NO_PAGE)
        ActivateButton(tab == PUZZLE_BOOK::SAVES_PAGE ? PAGE_SAVES : tab);
    if (page == PAGE_SAVES) {
        const int r = haveSaves ? savePanel->Update() : 0;
        // The last save deleted: the book leaves the saves page.
        if (r == PUZZLE_SAVEPANEL::EMPTY)
            ReloadSaves();
        else if (r == PUZZLE_SAVEPANEL::TRASH)
            AskDelete();
        return;
    }
    FRAME_CHOISE_GROUP* group = PageGroup();
    if (group != nullptr && group->Update() == FRAME_CHOISE_GROUP::START)
        StartNow();
}

} // namespace GAME
