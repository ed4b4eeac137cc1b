#include "GAME/screens/PUZZLE.h"

#include <cmath>

#include "GAME/shared/Effects.h"
#include "GAME/shared/OWN_PICTURES.h"
#include "GAME/context/CONTEXT.h"
#include "GAME/shared/SharedArt.h"
#include "GAME/shared/Sounds.h"
#include "GAME/players/PROFILE.h"
#include "GAME/players/PUZZLE_OPTIONS_GAME.h"
#include "GAME/players/PUZZLE_SETTINGS.h"
#include "GAME/players/PUZZLE_PLAYER_PROFILE.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/scores/JDIALOGWIN.h"
#include "GAME/screens/FRAME.h"
#include "GAME/screens/FAQ_SCREEN.h"
#include "GAME/screens/FRAME_CHOISE_GROUP.h"
#include "GAME/screens/PLAY_PANEL.h"
#include "GAME/screens/PUZZLE_BOOK.h"
#include "GAME/screens/PUZZLE_IMG_HCANGE_SCREEN.h"
#include "GAME/screens/PUZZLE_DELETE_QUEST.h"
#include "GAME/screens/PUZZLE_MESSAGE_RESOLUTION.h"
#include "GAME/screens/PUZZLE_NOTICE.h"
#include "GAME/screens/PUZZLE_QUIT_QUEST.h"
#include "GAME/screens/PUZZLE_SAVE_QUEST.h"
#include "GAME/screens/PUZZLE_SAVEPANEL.h"
#include "GAME/puzzle/RECOVERY_FILE.h"
#include "ST/app/ST_GAME.h"
#include "ST/core/Trace.h"
#include "ST/files/PACK_SCOPE.h"
#include "ST/files/PackPasswords.h"
#include "ST/gfx/PARTIC.h"
#include "ST/widgets/BUTTONACT.h"
#include "ST/widgets/JBUTTON.h"
#include "ST/widgets/JMOUSEB.h"

GAME::PUZZLE* puzzle = nullptr;

namespace GAME {
namespace {

std::unique_ptr<BUTTONACT> MenuButton(const char* sprite, const char* caption, void (*click)(), QAL::JFONT* font)
{
    auto b = std::make_unique<BUTTONACT>(sprite, click);
    b->tipFont = font;
    b->tipText = caption != nullptr ? caption : "";
    b->tipFill = 0x88000000u;
    b->tipBorder = static_cast<uint32_t>(-13312);
    return b;
}

// A group of one picture starts with no valid selection: it means the first.
FRAME* SelectedFrame(const FRAME_CHOISE_GROUP& group)
{
    if (FRAME* f = group.SelectedFrame())
        return f;
    return group.frames.empty() ? nullptr : group.frames.front().get();
}

} // namespace

PUZZLE::PUZZLE()
{
    QAL::Trace("PUZZLE()");
    {
        const QAL::PACK_SCOPE menu(Ctx().res.C_NAME_PACK_MENU, C_PAS_MENY);
        profile = std::make_unique<PROFILE>(big);
        SetVolume(profile->GetSettings()->soundVolume);
        SetVolumeMelody(profile->GetSettings()->musicVolume);
        page = 1;
        haveSaves = false;
        screenWidth = QAL::TheGame()->GetScreenWidth();
        screenHeight = QAL::TheGame()->GetScreenHeight();
        BuildMenuBar();
    }
    book = std::make_unique<PUZZLE_BOOK>();
    {
        const QAL::PACK_SCOPE menu(Ctx().res.C_NAME_PACK_MENU, C_PAS_MENY);
        background = std::make_unique<JSPRITE>(Ctx().res.chMAIN_MENU_LENOLIUM, 0);
        border = std::make_unique<JSPRITE>(Ctx().res.chMAIN_MENU_BORDER, 0);
        border->SetHotSpot(0, 0);
        border->scale = {0.5f, 2.1f};
        border->SetTexelCoord(0.0f, 0.0f, 0.5f, 1.0f);
    }
    LoadFramesList();
    ReloadOwnPictures();
    ActivateButton(1);
    mode = MODE_BOOK;
    LoadSaves();
    QAL::Trace(std::string("Saves = ") + (haveSaves ? "1" : "0"));
    BuildCursorParticles();
    {
        const QAL::PACK_SCOPE menu(Ctx().res.C_NAME_PACK_MENU, C_PAS_MENY);
        leftCorner = std::make_unique<JSPRITE>(Ctx().res.chMAIN_MENU_LEFT_CORNER, 0);
        rightCorner = std::make_unique<JSPRITE>(Ctx().res.chMAIN_MENU_RIGHT_CORNER, 0);
        leftCorner->CalculateHotSpot(QAL::JENUM::HOT_SPOT(3));
        rightCorner->CalculateHotSpot(QAL::JENUM::HOT_SPOT(4));
    }
    dataDir = "DATA/puzzles/";
    curRes = static_cast<QAL::JENUM::SCREEN_RES>(480000);
    snowCursor->Feuer();
    MarkCollected();
    // A first start asks who is playing.
    if (profile->firstStart == 1)
        OpenPlayers();
    QAL::Trace("===============Puzzle init ok!===========");
}

PUZZLE::~PUZZLE()
{
    engine.reset();
    if (puzzle == this)
        puzzle = nullptr;
}

void PUZZLE::BuildMenuBar()
{
    changePlayerSign = std::make_unique<JSPRITE>(Ctx().res.chCHANGE_PLAYER, 0);
    upperPanel = std::make_unique<JBUTTON>(Ctx().res.chMAIN_MENU_UP_PANELKA);
    downPanel = std::make_unique<JSPRITE>(Ctx().res.chMAIN_MENU_DWN_PANELKA, 0);
    downPanel->CompressTexture();
    optionsButton =
        MenuButton(Ctx().res.chMAIN_MENU_DWN_PANELKA_OPTIONS, Ctx().text.chTEXT_DWNPANELKA_OPTIONS, nullptr, comix);
    scoresButton =
        MenuButton(Ctx().res.chMAIN_MENU_DWN_PANELKA_SCORE, Ctx().text.chTEXT_DWNPANELKA_SCORS, nullptr, comix);
    playButton = MenuButton(Ctx().res.chMAIN_MENU_DWN_PANELKA_PLAY, Ctx().text.chTEXT_DWNPANELKA_PLAY, nullptr, comix);
    changeButton =
        MenuButton(Ctx().res.chMAIN_MENU_DWN_PANELKA_CUT, Ctx().text.chTEXT_DWNPANELKA_CHANGE, nullptr, comix);
    exitButton = MenuButton(Ctx().res.chMAIN_MENU_DWN_PANELKA_EXIT, Ctx().text.chTEXT_DWNPANELKA_EXIT, nullptr, comix);
    trophiesButton = MenuButton(Ctx().res.chBUTTONTROP, Ctx().text.chTEXT_DWNPANELKA_TROFEI, nullptr, big);
    topButton = MenuButton(Ctx().res.chMAIN_MENU_DWN_PANELKA_TOP, Ctx().text.chTEXT_DWNPANELKA_TOP, nullptr, comix);
    for (BUTTONACT* b : {optionsButton.get(), scoresButton.get(), playButton.get(), changeButton.get(),
                         exitButton.get(), trophiesButton.get(), topButton.get()})
        b->SetOver(eButtonOver);
}

void PUZZLE::BuildCursorParticles()
{
    const QAL::PACK_SCOPE effects(Ctx().res.C_NAME_PACK_EFFECTS, C_PAS_EFFECTS);
    snowCursor.reset(CreateSnowCursor());
    blowCursor.reset(CreateBlowCursor());
}

// ---- starting and leaving ----------------------------------------------------

void PUZZLE::NewEngine()
{
    if (engine != nullptr) {
        engine.reset();
        QAL::Trace("Piece Sys Destroyed");
    }
    engine = std::make_unique<PUZZLE_PIECES_SYSTEM>();
    ClosePuzzleWindows();
    completionSaved = false;
    puzzleWon = false;
    sinceRecovery = 0.0f;
}

void PUZZLE::StartNow()
{
    QAL::Trace("PUZZLE::StartNow()");
    QAL::Trace("Adr generating automaticaly for " + std::to_string(curRes) + "folder is" + dataDir);
    PlaySound(eButtonPlay);
    if (page == PAGE_SAVES) {
        ResumeSave();
        return;
    }
    FRAME_CHOISE_GROUP* group = PageGroup();
    FRAME* frame = group != nullptr ? SelectedFrame(*group) : nullptr;
    if (frame == nullptr)
        return;
    QAL::Trace("Starting");
    currentGroup = group;
    picturePath = frame->picturePath;
    NewEngine();
    PUZZLE_PLAYER_PROFILE* settings = profile->GetSettings();
    // The whole screen height is the picture's to use.
    if (!InitPicture(picturePath, frame->shortSide, screenHeight, frame->rotation, 1.0f)) {
        PictureGone();
        return;
    }
    engine->SetSmImg(frame->thumbPath.c_str());
    engine->StartCut();
    engine->SetColored(settings->background);
    mode = MODE_PLAY;
    InitPlayPanel();
    OnOffFAQ(HELP::MOUSE);
}

void PUZZLE::SetPzlOpt()
{
    QAL::ifile.Log("PUZZLE::SetPzlOpt()");
    QAL::Trace("Adr generating automaticaly for " + std::to_string(curRes) + "folder is" + dataDir);
    PlaySound(eButton);
    FRAME_CHOISE_GROUP* group = PageGroup();
    FRAME* frame = group != nullptr ? SelectedFrame(*group) : nullptr;
    if (frame == nullptr)
        return;
    mode = MODE_SETUP;
    setupScreen = std::make_unique<PUZZLE_IMG_HCANGE_SCREEN>();
    currentGroup = group;
    picturePath = frame->picturePath;
    QAL::Trace("Starting " + picturePath);
    NewEngine();
    PUZZLE_PLAYER_PROFILE* settings = profile->GetSettings();
    if (!InitPicture(picturePath, 3, screenHeight - setupScreen->GetWidth(), setupScreen->GetRotAccept(), 0.0f)) {
        PictureGone();
        return;
    }
    engine->SetSmImg(frame->thumbPath.c_str());
    engine->ShowPreview();
    engine->DrawGrid(static_cast<unsigned long>(-1), 1, 0);
    engine->SetColored(settings->background);
}

void PUZZLE::Replay()
{
    const int count = engine->pieceCount;
    const float distort = engine->distortion;
    const bool rotation = engine->rotationAllowed;
    const int extra = engine->extraOption;
    const std::string path = engine->picturePath;
    const std::string small = engine->smallPicturePath;
    engine->Exit();
    engine.reset();
    recovery->Remove(profile->GetPlayerDir());
    ReloadSaves();
    NewEngine();
    // The same pack as the first start, or the picture would not be found.
    if (!InitPicture(path, 3, 0, false, 0.0f)) {
        PictureGone();
        return;
    }
    engine->pieceCount = count;
    engine->distortion = distort;
    engine->rotationAllowed = rotation;
    engine->extraOption = extra;
    engine->ShowPreview();
    engine->SetSmImg(small.c_str());
    if (playPanel)
        playPanel->Activate();
    CheckScoreBoard();
}

void PUZZLE::LeavePuzzle(const char* trace)
{
    if (engine != nullptr) {
        engine->Exit();
        engine.reset();
    }
    // Its help goes with it, shown or not yet, and its other windows.
    ClosePuzzleWindows();
    // Whatever the player chose has been carried out: the puzzle is saved
    // or meant to be forgotten.
    recovery->Remove(profile->GetPlayerDir());
    mode = MODE_BOOK;
    if (trace != nullptr)
        QAL::Trace(trace);
    QAL::TheGame()->input.DropMouse();
}

// The way out stops at a write that failed, told; the next one tries again.
void PUZZLE::GoodCloseGame()
{
    if (!KeepSettings())
        return;
    if (mode == MODE_PLAY && engine != nullptr && !puzzleWon) {
        const bool cut = engine->HasCut();
        if (!KeepPuzzle())
            return;
        LeavePuzzle(cut ? "Puzzle saved on the way out" : "Puzzle left on the way out: nothing cut yet");
    }
    QAL::TheGame()->Off();
}

void PUZZLE::OnPuzzleExit()
{
    const QAL::PACK_SCOPE gui(Ctx().res.C_NAME_PACK_GUI, C_PAS_GUI);
    Open(WINDOW::QUIT, std::make_unique<PUZZLE_QUIT_QUEST>());
}

// ---- the menu ----------------------------------------------------------------

void PUZZLE::InitPlayPanel()
{
    const QAL::PACK_SCOPE level(Ctx().res.C_NAME_PACK_LEVEL, C_PAS_LEVEL);
    playPanel = std::make_unique<PLAY_PANEL>(Ctx().res.chGAME_PLAY_PANEL);
    playPanel->SetPos(screenWidth / 2, static_cast<int>(static_cast<float>(screenHeight) * 0.97f));
}

void PUZZLE::LoadFramesList()
{
    QAL::ifile.Log("PUZZLE::LoadFramesList()");
    const QAL::PACK_SCOPE thumbnails(Ctx().res.C_NAME_PACK_IMAGE_PREV, C_PAS_IMAGE);
    groups = FRAME_CHOISE_GROUP::ReadList("pzls.xml");
}

void PUZZLE::ActivateButton(int newPage)
{
    PlaySound(eButton);
    book->DropButton(newPage);
    changeButton->Activate(true);
    if (newPage >= 1 && newPage <= 5) {
        // Pictures put into the folder meanwhile show when the tab opens;
        // a reading still going on is not stopped, as that would wait.
        if (newPage == PAGE_OWN && ownPictures && !ownPictures->Busy())
            ReloadOwnPictures();
        page = newPage;
    } else if (newPage == PAGE_SAVES && haveSaves) {
        changeButton->Activate(false);
        page = PAGE_SAVES;
    }
}

const std::string& PUZZLE::GetDataDirectory()
{
    dataDir = "DATA/puzzles/low/";
    QAL::Trace("Adr generating automaticaly for " + std::to_string(curRes) + "folder is" + dataDir);
    return dataDir;
}

// ---- windows -----------------------------------------------------------------

// Called right after SetPrefences, which it need not repeat.
void PUZZLE::SettingsOff()
{
    QAL::Trace("Settings off");
    PlaySound(eButton);
    QAL::Trace("Settings off ok");
}

void PUZZLE::ApplyCursor(bool gameCursor)
{
    QAL::TheGame()->ShowCursor(!gameCursor);
    if (Mouse != nullptr)
        Mouse->SetColor(gameCursor ? static_cast<int>(0xFFFFFFFFu) : 0);
}

void PUZZLE::SetPrefences()
{
    QAL::Trace("PUZZLE::SetPrefences()");
    PUZZLE_PLAYER_PROFILE* settings = profile->GetSettings();
    if (mode != MODE_PLAY) {
        const JST::iPOINT size = ScreenSize(settings->screen, QAL::TheGame()->systemRes);
        if (size.x > 0 && size.y > 0)
            QAL::TheGame()->ChangeResolution(size.x, size.y, settings->fullScreen);
        else
            QAL::TheGame()->ChangeResolution(QAL::TheGame()->resX, QAL::TheGame()->resY, QAL::TheGame()->fullScreen);
    }
    ApplyCursor(settings->customCursor);
    SetVolume(settings->soundVolume);
    SetVolumeMelody(settings->musicVolume);
    QAL::Trace("Reset...");
    Reset(static_cast<QAL::JENUM::SCREEN_RES>(settings->screen));
    QAL::Trace("Reset ok");
    KeepSettings();
    CheckScoreBoard();
    MarkCollected();
    ActivateButton(1);
    QAL::Trace("Prefences ok");
}

void PUZZLE::SetVolume(float volume)
{
    GAME::SetVolume(volume);
}

void PUZZLE::SetVolumeMelody(float volume)
{
    GAME::SetVolumeMelody(volume);
}

} // namespace GAME
