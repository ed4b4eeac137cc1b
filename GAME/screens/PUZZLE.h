#pragma once
// The game controller: the main menu (book, menu bar, player panel), the
// three modes book / set-up / play, and every window opened over them. It
// decides each frame who gets the input, starts, resumes, replays and ends
// puzzles, and applies the current player's preferences.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "GAME/shared/SCREEN_CHOICE.h"
#include "GAME/puzzle/PLAY_RESULT.h"
#include "GAME/screens/PUZZLE_QUESTION.h"
#include "GAME/windows/MODAL_WINDOW.h"
#include "ST/core/JENUM.h"
#include "ST/gfx/JSPRITE.h"
#include "ST/gfx/ST.h"

class BUTTONACT;
class JBUTTON;
class PLAY_PANEL;
class FRAME;
class FRAME_CHOISE_GROUP;
class PUZZLE_IMG_HCANGE_SCREEN;
class PUZZLE_DELETE_QUEST;
class PUZZLE_QUIT_QUEST;
class PUZZLE_SAVE_QUEST;
class PUZZLE_SAVEPANEL;
class PUZZLE_NOTICE;
class FAQ_SCREEN;
class PUZZLE_MESSAGE_RESOLUTION;
namespace QAL {
class PARTIC;
class TROFEI_PANEL;
}

namespace GAME {

class JDIALOGWIN;
class LIDER_BOARD;
class OWN_PICTURES;
class PAZZLE_PROFILE_MANAGER;
class PROFILE;
class SCORE_BOARD;
class PUZZLE_BOOK;
class RECOVERY_FILE;
class PUZZLE_PIECES_SYSTEM;
class PUZZLE_OPTIONS_GAME;
class PUZZLE_SETTINGS;

class PUZZLE : public JST::ST {
public:
    enum MODE { MODE_BOOK = 0, MODE_SETUP = 1, MODE_PLAY = 6 };
    static constexpr int PAGE_SAVES = 10;
    static constexpr int PAGE_OWN = 5;  // the player's own pictures

    int mode = MODE_BOOK;
    int screenHeight = 0;
    int screenWidth = 0;
    int page = 1;
    bool haveSaves = false;
    std::vector<std::unique_ptr<FRAME_CHOISE_GROUP>> groups;  // one per group of pzls.xml
    std::unique_ptr<FRAME_CHOISE_GROUP> ownGroup;              // the pictures folder's, on PAGE_OWN
    std::unique_ptr<OWN_PICTURES> ownPictures;                 // makes ownGroup's thumbnails
    std::string picturePath;
    std::string dataDir;
    QAL::JENUM::SCREEN_RES curRes = static_cast<QAL::JENUM::SCREEN_RES>(480000);
    std::unique_ptr<PUZZLE_PIECES_SYSTEM> engine;  // the puzzle in set-up or play, or none
    std::unique_ptr<JSPRITE> downPanel;
    std::unique_ptr<JSPRITE> background;
    std::unique_ptr<JSPRITE> border;
    std::unique_ptr<JSPRITE> changePlayerSign;
    std::unique_ptr<JSPRITE> leftCorner, rightCorner;
    std::unique_ptr<JBUTTON> upperPanel;
    std::unique_ptr<BUTTONACT> optionsButton, scoresButton, playButton, changeButton, exitButton,
        trophiesButton, topButton;
    std::unique_ptr<QAL::PARTIC> snowCursor;
    std::unique_ptr<QAL::PARTIC> blowCursor;
    JST::iPOINT trailFrom{-1, -1};  // the pointer at the trail's last update
    std::unique_ptr<PROFILE> profile;
    // Parts that later parts of the game fill (the play panel, the saves,
    // the set-up screen); each stays empty until it exists, and the
    // controller skips an empty slot.
    std::unique_ptr<PLAY_PANEL> playPanel;
    FRAME_CHOISE_GROUP* currentGroup = nullptr;  // not owned
    std::unique_ptr<PUZZLE_SAVEPANEL> savePanel;
    std::unique_ptr<PUZZLE_IMG_HCANGE_SCREEN> setupScreen;
    std::unique_ptr<PUZZLE_BOOK> book;
    // The puzzle in play, kept on disk now and then against a crash.
    std::unique_ptr<RECOVERY_FILE> recovery;
    static constexpr float RECOVERY_EVERY = 60.0f;  // seconds of play

    // Runs on the loader thread, under cs.
    PUZZLE();
    ~PUZZLE() override;
    PUZZLE(const PUZZLE&) = delete;
    PUZZLE& operator=(const PUZZLE&) = delete;

    int Update(int, float) override;
    // The main pass: only play mode draws here.
    int Render(int) override;
    // Book, menus, set-up screen and every window.
    void PostRender();

    void StartNow();
    void SetPzlOpt();
    void InitPlayPanel();
    void LoadFramesList();
    void LoadSaves();
    void ReloadSaves();
    void ActivateButton(int newPage);
    void Reset(QAL::JENUM::SCREEN_RES res);
    void RenderMenuBorder();
    const std::string& GetDataDirectory();
    void SetMainOptions();
    void SettingsOff();
    void SetPrefences();
    void LevelOptOnOff();
    void SetVolume(float volume);
    void SetVolumeMelody(float volume);
    void OnPuzzleExit();
    // The mouse help when a puzzle starts (with turning, when pieces turn),
    // the pocket help when the first piece is taken.
    enum class HELP { MOUSE, POCKET };
    void OnOffFAQ(HELP kind);
    void GoodCloseGame();
    // The window went to the background, or the game is ending without
    // leaving the puzzle: what is assembled goes to the recovery file.
    void OnFocusLost();
    void OnGameEnd();

    // Completions in the player's progress file.
    void SaveComplitePuzzle();
    int IsThisPuzzleWasCollected(const std::string& face);
    void CheckScoreBoard();
    void OnOffScores();
    void OnOffLiders();
    void OnOffTrofeis();
    // Marks every thumbnail of the book whose picture the player finished.
    void MarkCollected();

    // The own pictures: the thumbnails made since the last frame join
    // their group; a dropped file is copied into the folder and its tab opens.
    void TakeOwnPictures();
    void DropFile(const char* path);
    // The folder read again; its group fills as the thumbnails come.
    void ReloadOwnPictures();
    // The group the open page shows; null for the saves page or none.
    FRAME_CHOISE_GROUP* PageGroup() const;

    // The windows kept on the one stack, by what they ask or show.
    enum class WINDOW {
        QUIT, SAVE, DELETE_SAVE, LEADERS, SCORES, TROPHIES, SETTINGS, PLAYERS,
        OPTIONS, WIN, RESOLUTION, HELP, NOTICE
    };
    // Where a window stands in the frame, the lowest first: under the play
    // panel's tips (the questions, the boards, the main settings, the
    // players), over them and the pieces the player lifts (a puzzle's
    // options: the panel is not updated while they are open, so a tip
    // shown when they opened would stay on top of them; the finished
    // puzzle's window; the question of a puzzle resumed at another screen
    // size), the help over the whole puzzle, and the notice over
    // everything in every mode. A higher layer takes the input first, and
    // in a layer the last opened; a window that lets it through passes it
    // down. Every layer over the tips belongs to a puzzle and closes with it.
    enum class LAYER { UNDER_TIPS, OVER_TIPS, HELP, NOTICE };
    static LAYER LayerOf(WINDOW kind);
    // Opens a window over the others; one of its kind already open is
    // replaced. Its art was made with the GUI pack current.
    void Open(WINDOW kind, std::unique_ptr<MODAL_WINDOW> window);
    // The open window of a kind, or null.
    MODAL_WINDOW* Opened(WINDOW kind) const;
    PUZZLE_QUIT_QUEST* QuitQuestion() const;
    PUZZLE_SAVE_QUEST* SaveQuestion() const;  // on the way out of a puzzle with points
    PUZZLE_DELETE_QUEST* DeleteQuestion() const;  // over the saves page
    LIDER_BOARD* LeaderBoard() const;
    SCORE_BOARD* ScoreBoard() const;
    QAL::TROFEI_PANEL* TrophyPanel() const;
    PUZZLE_SETTINGS* SettingsWindow() const;  // the main settings, opened from the book
    PUZZLE_OPTIONS_GAME* OptionsWindow() const;  // a puzzle's options, from its panel
    FAQ_SCREEN* HelpScreen() const;  // a new player's help, over the puzzle
    PAZZLE_PROFILE_MANAGER* PlayersWindow() const;  // the player selection, from the book
    // Over the finished puzzle: its figures and trophies, replay or back.
    JDIALOGWIN* WinWindow() const;
    // Over a resumed puzzle saved at another screen size: go on or leave.
    PUZZLE_MESSAGE_RESOLUTION* ResolutionQuestion() const;
    // What could not be written, or the picture that is gone.
    PUZZLE_NOTICE* Notice() const;

    // Opens the notice with a text of the string table.
    void Tell(const char* text);
    // The player's record to set.bin. A failure is told once until a write
    // succeeds again; false when it was told just now (a way out of the
    // game then stops, and the next one tries again).
    bool KeepSettings();
    // The puzzle in play to its save. False, with the player told and the
    // recovery file written as far as it can be, when the save failed:
    // the puzzle then stays in play.
    bool KeepPuzzle();

private:
    struct OPEN_WINDOW {
        WINDOW kind;
        LAYER layer;
        std::unique_ptr<MODAL_WINDOW> window;
    };
    // The windows open over the book or the puzzle in the order they
    // opened; each layer is drawn in that order.
    std::vector<OPEN_WINDOW> windows;

    bool settingsFailureTold = false;  // since the last settings write that worked
    bool completionSaved = false;  // for the puzzle in play
    bool puzzleWon = false;        // the win sequence has begun
    float sinceRecovery = 0.0f;    // seconds of play since the recovery file was written
    bool bookShown = false;        // traced once, for the start-up benchmark
    // The player's preferences are applied on the first frame, on the main
    // thread, as when the settings window closes.
    bool preferencesApplied = false;

    void BuildMenuBar();
    void BuildCursorParticles();
    void ApplyCursor(bool gameCursor);
    // What the settings windows' changes and answers and the help's answer
    // lead to; the Update ones return true when the frame's input ends there.
    void SettingsChanged(int change);
    void AnswerSettings();
    void OptionsChanged(int change);
    void AnswerOptions();
    // Update steps; each returns true when the frame's input ends there.
    bool UpdateMagnifierClick();
    bool UpdateNotice();
    void Close(WINDOW kind);
    // Those of the layers over the tips: they belong to the puzzle.
    void ClosePuzzleWindows();
    // The frame's input down the layers from highest to lowest; false
    // when no window there took it.
    bool UpdateWindows(LAYER highest, LAYER lowest);
    // True when the window took the frame's input.
    bool UpdateWindow(WINDOW kind);
    bool AnswerQuit(WINDOW_RESULT r);
    void AnswerSave(WINDOW_RESULT r);
    void AnswerDelete(WINDOW_RESULT r, const std::string& path);
    // What a window's frame without an answer leads to; true when the
    // frame's input ends there.
    bool Unanswered(WINDOW kind, int change);
    bool Answered(WINDOW kind, WINDOW_RESULT r);
    void OpenPlayers();
    // The current player changed: the book and the preferences become theirs.
    void PlayerChanged();
    void RenderWindows(LAYER layer);
    // Each open window laid out again for the screen as it is now.
    void ResetWindows();
    void AskDelete();
    bool UpdatePlay();
    void UseTool(int tool);
    void UpdateEngineResult(PLAY_RESULT r);
    // The puzzle is won: the trophies awarded, the window opened, the win written.
    void OpenWinWindow();
    // Out of a puzzle that is over or refused, to the book brought up to date.
    void BackToBook();
    bool UpdateSetup();
    void UpdateBook();
    void Replay();
    void ResumeSave();
    bool RecoveryWanted() const;
    void WriteRecovery();
    void UpdateRecovery();
    void AdoptRecovery();
    // Every way out of play mode ends here.
    void LeavePuzzle(const char* trace);
    void NewEngine();
    // Loads a picture of a pack or an own picture into the new engine;
    // false when an own picture is gone.
    bool InitPicture(const std::string& path, int count, int availableHeight, bool rotation, float distort);
    void PictureGone();
    void LayoutMenuBar();
    void LayoutCorners();
    void RenderMenu();
    void RenderBookPages();
    // Where the own pictures go, while their page has none.
    void RenderOwnPicturesHelp();
    void RenderMenuButtons();
    std::string ProgressPath() const;
    std::set<std::string> CollectedFaces() const;
};

} // namespace GAME

// The controller, once the loader has made it.
extern GAME::PUZZLE* puzzle;
