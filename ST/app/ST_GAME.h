#pragma once
// The application object: owns the window, timer, random generator, input
// and renderer, keeps game.xml, starts the loader thread and runs the main
// loop, handing every frame to the callbacks the game registers.
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "ST/core/JC_APP.h"
#include "ST/core/ST_APP.h"
#include "ST/core/JENUM.h"
#include "ST/core/ST_INPUT.h"
#include "ST/core/ST_RANDOM.h"
#include "ST/core/ST_TIMER.h"
#include "ST/files/Language.h"
#include "ST/gfx/QALGFX.h"
#include "ST/gfx/ST.h"
#include "ST/sound/ST_SS.h"

namespace QAL {

class ST_GAME : public ST_APP {
public:
    static constexpr int EXIT_CODE = -100500;
    static constexpr float MAX_FRAME_DELTA = 0.18f;  // seconds
    // A paused loop wakes this often (ms) even without events.
    static constexpr int PAUSED_WAIT_MS = 100;
    // A loop with nothing to draw wakes at least this often (ms): it only
    // looks for events and due times then, drawing nothing.
    static constexpr int IDLE_WAIT_MS = 1000;

    struct GAME_PREFENCES {
        bool pauseWhenInactive = true;
    } prefs;
    bool isFullScreen = false;           // as last applied by ChangeResolution
    std::atomic<int> loadingStage{0};    // 2 while the loader thread runs
    char gameName[60] = {};              // window title, at most 59 bytes
    int isRunning = 0;
    char workDir[250] = {};
    int framesPerSecond = 90;            // render cap
    // The loading screen's: a still picture with a percentage, each of its
    // frames the loader's processor time. Input wakes the loop at once.
    int loadingFramesPerSecond = 30;
    bool pacing = true;                  // false: the loop never sleeps (tests drive the clock)
    float frameAccum = 0.0f;             // render accumulator, frames
    long framesDrawn = 0;                // frames drawn since start
    int paused = 0;
    int resX = 1024;                     // configured logical screen
    int resY = 768;
    JST::iPOINT systemRes{0, 0};         // desktop size
    JST::iPOINT usableDesktop{0, 0};     // the desktop less its panels
    // The smallest window game.xml may ask for: the smallest logical screen
    // (or the desktop, if that is smaller). Tests of small windows lower it.
    JST::iPOINT minWindow{1024, 768};
    bool support1024 = false;
    bool fullScreen = false;             // configured full-screen flag
    // Asked for on the command line: full screen is never applied in this
    // run, but the configured flag is kept and written back as it is; a
    // screen that would not fit the desktop as a window gets the largest
    // offered one that does (FittingWindow).
    bool windowedOnly = false;
    // The language the texts were read in at start, and the one the player
    // chose, kept in game.xml ("ru", "en"; empty: the desktop's decides).
    // Texts are read once: a new choice takes effect at the next start.
    QAL::LANGUAGE textLanguage = QAL::LANGUAGE::RUSSIAN;
    std::string languageChoice;
    int screenRes = JENUM::SCREEN_RES_1024x768;
    std::string productName;
    std::string companyName;
    JC_APP window;
    ST_TIMER timer{MAX_FRAME_DELTA};
    ST_RANDOM random;
    ST_INPUT input;
    QALGFX gfx;
    ST_SS sound;
    // Drawn while loading when its Update returns non-zero (it looks
    // different), when it is new, and when the window was exposed.
    JST::ST* loadingScreen = nullptr;
    void (*iniFunc)(void*) = nullptr;
    int (*updFunc)() = nullptr;
    void (*rndFunc)() = nullptr;
    void (*postRndFunc)() = nullptr;
    void (*killFocusFunc)() = nullptr;
    void (*setFocusFunc)() = nullptr;
    void (*exitFunc)() = nullptr;  // once the loop has ended, before the exit actions
    // Rebuilds device-dependent content after the renderer reset its device.
    void (*deviceResetFunc)() = nullptr;

    ST_GAME();
    virtual ~ST_GAME();
    // Makes game the application everything reaches (App() and TheGame());
    // null unbinds. Returns the one bound before.
    static ST_GAME* Bind(ST_GAME* game);
    ST_GAME(const ST_GAME&) = delete;
    ST_GAME& operator=(const ST_GAME&) = delete;

    virtual int Init(const char* company, const char* product);
    virtual int Render();
    virtual int Update();
    virtual int Run();
    // One iteration of the main loop: the loading screen, or a whole frame
    // (update, render, post-render) when one was asked for (see
    // ST_APP::RequestFrame), unless paused; when pacing, the wait for the
    // next frame, or for input or the nearest due time when none was asked
    // for; then the platform's events.
    void Step();
    // Whether the next Step, running the game, would draw nothing and wait.
    bool WouldWait() const { return !paused && loadingStage == 0 && !FrameRequested(); }

    void Loading(int);
    void CreateDefaultConfig();
    void CreateConfig(int w, int h, bool full, bool log);
    // Keeps the player's language in game.xml with the configured screen;
    // false when it could not be written.
    bool ChooseLanguage(QAL::LANGUAGE language);
    // Makes the window and the renderer and applies the configured screen
    // (resX, resY and fullScreen, as read or made by the two above).
    void LoadGameConfig();
    void ChangeResolution(int w, int h, bool full);
    // w x h when a window of that size fits inside the desktop with room for
    // its frame; else the largest of 1920x1080, 1440x900 that does; else
    // 1024x768, the smallest screen.
    static JST::iPOINT FittingWindow(JST::iPOINT desktop, int w, int h);
    // The client size of a window showing a w x h screen: w x h when it fits
    // the usable desktop with its frame, else the screen scaled down to fit
    // (letterboxed like a full screen), so no part of it is ever off screen.
    static JST::iPOINT WindowOnDesktop(JST::iPOINT usable, JST::iPOINT frame, int w, int h);
    void SetState(int state);
    // The window's pixels were lost (uncovered, restored): the next loading
    // frame is drawn whether or not its screen changed.
    void OnExposed() { windowExposed = true; }

    void SetIni(void (*f)(void*)) { iniFunc = f; }
    void SetUpd(int (*f)()) { updFunc = f; }
    void SetRnd(void (*f)()) { rndFunc = f; }
    void SetPostRnd(void (*f)()) { postRndFunc = f; }
    void SetKillFocusFunc(void (*f)()) { killFocusFunc = f; }
    void SetSetFocusFunc(void (*f)()) { setFocusFunc = f; }
    void SetExitFunc(void (*f)()) { exitFunc = f; }
    void SetLoadingScreen(JST::ST* screen);
    // Ends the loop's wait for its next frame; any thread may call it.
    static void WakeLoop();
    // One sound, from the current pack when one is set, else from the file;
    // null (traced) when it cannot be had.
    ST_A* GetSound(const char* name);
    // The same as a streamed track, decoded while it plays.
    ST_A* GetMusic(const char* name);
    void SetGameName(const char* name);
    void SetWindowName(std::string name) { window.fSetWindowName(name.c_str()); }
    void SetClearColor(int argb) { gfx.SetClearColor(static_cast<unsigned long>(static_cast<unsigned>(argb))); }
    void ShowCursor(bool show) { window.fMouseShowEX(show); }
    void Off() { isRunning = 0; }
    void Exit() { isRunning = 0; }
    int Rand(int n) const { return ST_RANDOM::Rand(n); }
    int Rand(int a, int b) { return random.GetRandomI(a, b, 0); }
    bool RandB(int n) const { return ST_RANDOM::RandB(n); }
    SDL_Window* GetWindow() const { return window.window; }
    int GetScreenWidth() const { return gfx.GetBackWidth(); }
    int GetScreenHeight() const { return gfx.GetBackHeight(); }
    int LastTexWidth() const { return gfx.lastTexW; }
    int LastTexHeight() const { return gfx.lastTexH; }
    // Documents folder + "/" + company + "/"; the next call overwrites it.
    const char* GetProfileDirg();
    // The same for any company, before the application object has its names.
    static std::string ProfileFolder(const std::string& company);
    // Documents folder + "/" + company + "/" + product + "/".
    const char* GetGameProfileDirg();

    // Drains the platform's event queue into the window procedure.
    void PumpMessages();
    // True for a relative path that stays inside the working directory.
    static bool IsInsideWorkDir(const std::string& name);

    // Waits for the loader thread to end, if one was started.
    void JoinLoader();

private:
    float renderTime = 0.0f;  // seconds since the last drawn frame
    bool loadingDrawn = false;   // the current loading screen has been drawn
    bool windowExposed = false;  // since the last drawn loading frame
    bool waited = false;         // the loop waited for a change since the last update
    std::thread loaderThread;
    std::chrono::steady_clock::time_point nextLoadingFrame{};

    // Sleeps until an event arrives or ms have passed.
    static void WaitForEvents(int ms);
    void WaitForNextFrame();
    // Sleeps until an event arrives or the nearest time asked for is due.
    void WaitForChange();
    // Update and Render, asked for again when the update's state was not
    // drawn yet.
    void RunFrame();
    // One loading-screen frame and the pause after it.
    void LoadingFrame();

    // The entry of the current pack into ifile's buffer; traced when not.
    bool ReadPackEntry(const char* name);
    std::string GameConfigPath();
    // game.xml into resX, resY, support1024 and fullScreen; false (and
    // nothing changed) when it is missing or unusable.
    bool ReadGameConfig();
    // The first start's settings, in memory only.
    void MakeDefaultConfig();
    bool WriteGameConfig(int w, int h, bool full, bool log);
    // A game.xml that is there but was not used is never written over: a
    // damaged one is kept aside before the first write, one that cannot be
    // read at all is not written in this run.
    enum CONFIG_KEPT { CONFIG_USED, CONFIG_DAMAGED, CONFIG_UNREADABLE };
    CONFIG_KEPT configKept = CONFIG_USED;
    bool MayWriteGameConfig();
    // Opens the edition's link and program files when the loop ends.
    void RunExitActions();
};

// The bound application object; the program's first call makes and binds it.
ST_GAME* GetGame();
// The bound application object, null when none is: the game's one way to it.
// The application object is the only kind of ST_APP there is.
inline ST_GAME* TheGame() { return static_cast<ST_GAME*>(ST_APP::Bound()); }

} // namespace QAL
