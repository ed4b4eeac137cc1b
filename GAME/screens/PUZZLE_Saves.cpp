// The controller's side of saved puzzles: the saves page, resuming a save,
// and the recovery file that keeps the puzzle in play safe from a crash.
#include "GAME/screens/PUZZLE.h"

#include "GAME/shared/Sounds.h"
#include "GAME/context/CONTEXT.h"
#include "GAME/players/PROFILE.h"
#include "GAME/players/PUZZLE_PLAYER_PROFILE.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/puzzle/RECOVERY_FILE.h"
#include "GAME/screens/FRAME.h"
#include "GAME/screens/PUZZLE_BOOK.h"
#include "GAME/screens/PUZZLE_MESSAGE_RESOLUTION.h"
#include "GAME/screens/PUZZLE_NOTICE.h"
#include "GAME/screens/PUZZLE_SAVEPANEL.h"
#include "ST/app/ST_GAME.h"
#include "ST/core/Trace.h"
#include "ST/files/PACK_SCOPE.h"
#include "ST/files/PackPasswords.h"
#include "ST/widgets/BUTTONACT.h"

namespace GAME {

void PUZZLE::LoadSaves()
{
    QAL::Trace("Load Saves");
    PlaySound(eButtonPlay);
    if (!recovery)
        recovery = std::make_unique<RECOVERY_FILE>();
    AdoptRecovery();
    savePanel = std::make_unique<PUZZLE_SAVEPANEL>();
    haveSaves = savePanel->Fill(profile->GetPlayerDir()) > 0;
    book->Saves(haveSaves);
    if (haveSaves)
        savePanel->SetPos(screenWidth, screenHeight);
    else
        QAL::Trace("Saves loaded");
}

void PUZZLE::ReloadSaves()
{
    QAL::Trace("Reloading");
    if (engine == nullptr)
        AdoptRecovery();
    savePanel->Clear();
    QAL::Trace("Clear ok");
    if (savePanel->Fill(profile->GetPlayerDir()) > 0) {
        haveSaves = true;
        book->Saves(true);
        savePanel->SetPos(screenWidth, screenHeight);
        return;
    }
    book->Saves(false);
    book->DropButton(1);
    haveSaves = false;
    page = 1;
    changeButton->Activate(true);
    QAL::Trace("Reloading ok");
}

// A puzzle that a crash or a kill left in the recovery file becomes an
// ordinary save of the player's, to resume or delete: the save it was
// resumed from, brought up to date, or a new one.
void PUZZLE::AdoptRecovery()
{
    RECOVERY_FILE::Adopt(profile->GetPlayerDir());
}

void PUZZLE::ResumeSave()
{
    QAL::Trace("Loading save");
    FRAME* frame = savePanel ? savePanel->SelectedFrame() : nullptr;
    if (frame == nullptr)
        return;
    NewEngine();
    PUZZLE_PLAYER_PROFILE* settings = profile->GetSettings();
    if (!engine->LoadPuzzleState(frame->savePath, curRes)) {
        // The save stays where it is, and so does the player.
        engine.reset();
        PlaySound(eButton);
        return;
    }
    picturePath = frame->picturePath;
    currentGroup = nullptr;
    engine->PlayRestored();
    engine->Reset(0);
    engine->SetColored(settings->background);
    if (engine->savedAtOtherScreen) {
        const QAL::PACK_SCOPE gui(Ctx().res.C_NAME_PACK_GUI, C_PAS_GUI);
        Open(WINDOW::RESOLUTION, std::make_unique<PUZZLE_MESSAGE_RESOLUTION>());
    }
    mode = MODE_PLAY;
    InitPlayPanel();
}

void PUZZLE::Tell(const char* text)
{
    const QAL::PACK_SCOPE gui(Ctx().res.C_NAME_PACK_GUI, C_PAS_GUI);
    Open(WINDOW::NOTICE, std::make_unique<PUZZLE_NOTICE>(text));
}

bool PUZZLE::UpdateNotice()
{
    if (Opened(WINDOW::NOTICE) == nullptr) {
        // A recovery write that failed is told when it is found, in play:
        // looked for in every frame while one is under way.
        if (recovery && recovery->Busy())
            QAL::TheGame()->RequestFrame();
        const std::string failed = recovery ? recovery->TakeFailure() : std::string();
        if (failed.empty() || mode != MODE_PLAY)
            return false;
        Tell(Ctx().text.chTEXT_RECOVERY_FAILED);
    }
    return UpdateWindows(LAYER::NOTICE, LAYER::NOTICE);
}

bool PUZZLE::KeepSettings()
{
    if (profile->SaveSettings()) {
        settingsFailureTold = false;
        return true;
    }
    if (settingsFailureTold)
        return true;
    settingsFailureTold = true;
    Tell(Ctx().text.chTEXT_SETTINGS_FAILED);
    return false;
}

bool PUZZLE::KeepPuzzle()
{
    if (engine == nullptr || !engine->HasCut())
        return true;
    // The player's folder may have gone while the puzzle was played.
    profile->CreateProfileDir();
    if (engine->SavePuzzleState(profile->GetPlayerDir(), curRes))
        return true;
    if (RecoveryWanted()) {
        // Told with the save: not a second time.
        WriteRecovery();
        recovery->Finish();
        recovery->TakeFailure();
    }
    Tell(Ctx().text.chTEXT_SAVE_FAILED);
    return false;
}

// Only a puzzle with something assembled is worth keeping.
bool PUZZLE::RecoveryWanted() const
{
    return mode == MODE_PLAY && engine != nullptr && !puzzleWon &&
           engine->Stage() == PUZZLE_PIECES_SYSTEM::STAGE_PLAY && engine->board.joinsMade > 0 &&
           ResolutionQuestion() == nullptr;
}

// A resumed puzzle's recovery file names its save, which it replaces when
// it is adopted; otherwise the player would find the puzzle twice.
void PUZZLE::WriteRecovery()
{
    sinceRecovery = 0.0f;
    profile->CreateProfileDir();
    const std::string folder = profile->GetPlayerDir();
    PUZZLE_STATE state = engine->TakeState(curRes);
    state.continues = RECOVERY_FILE::SaveNameIn(folder, engine->savePath);
    recovery->Write(folder, std::move(state));
}

void PUZZLE::UpdateRecovery()
{
    if (!RecoveryWanted())
        return;
    sinceRecovery += QAL::TheGame()->GetClockDt();
    if (sinceRecovery >= RECOVERY_EVERY)
        WriteRecovery();
    else
        QAL::TheGame()->RequestFrameAfter(RECOVERY_EVERY - sinceRecovery);
}

void PUZZLE::OnFocusLost()
{
    if (RecoveryWanted())
        WriteRecovery();
}

void PUZZLE::OnGameEnd()
{
    if (!recovery)
        return;
    if (RecoveryWanted())
        WriteRecovery();
    recovery->Finish();
}

} // namespace GAME
