#pragma once
// The one way tests run the game. It owns a temporary working folder (with
// the baked game data linked in when asked), a temporary documents folder,
// a controllable clock and an application object bound as the game's, whose
// window is hidden; it reads the configuration and makes the shared fonts
// and sprites through the loader's own steps, and runs whole frames through
// the application's real loop step: events, update, render, post-render,
// with the game's frame callbacks. Input is scripted as platform events.
// Every global it binds is put back when it goes.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <SDL.h>

#include "FakeClock.h"
#include "TempDir.h"
#include "TempProfile.h"
#include "ST/app/ST_GAME.h"

class GameHarness {
public:
    struct OPTIONS {
        int width = 1024;       // logical screen, windowed
        int height = 768;
        bool baked = true;      // link the baked data, read the configuration, make the shared art
        bool sounds = false;    // also the sounds (the music takes its time)
        bool loader = false;    // the game's own loader thread makes all of it, as at start-up
        bool controller = false; // also the game controller, made as the loader's last step makes it
        uint32_t frameMs = 16;  // clock advance per frame
        QAL::LANGUAGE language = QAL::LANGUAGE::RUSSIAN;  // of the texts read
    };

    TempProfile profile;
    TempDir dir;
    FakeClock clock{1000};
    QAL::ST_GAME game;
    bool ok = false;          // a window, a renderer and (when asked) the baked data
    std::string loadTraces;   // what loading the baked data traced
    int lastResult = 0;       // what the shown scene's update answered last frame
    uint32_t frameMs;

    explicit GameHarness(OPTIONS options);
    GameHarness() : GameHarness(OPTIONS{}) {}
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // What each frame updates and draws besides the game's own callbacks:
    // the scene's update runs before the cursor's, its drawing before the
    // post pass's cursor. Empty functions are skipped.
    void Show(std::function<int()> update, std::function<void()> render = {},
              std::function<void()> postRender = {});

    // One loop step after the clock advanced by frameMs. A loop with
    // nothing to draw draws nothing in it, unless stillCheck is on.
    void Frame();
    // Whether the loop would now draw nothing and wait; when it would, the
    // time it would wake at without input, if any (frame clock ms).
    bool WouldWait() const { return game.WouldWait(); }
    bool WakeTime(uint32_t& ms) const { return game.NextDeadline(ms); }
    // Frames the game drew, less those stillCheck drew on its own.
    long FramesDrawn() const { return game.framesDrawn - checkFrames; }
    // The test changed the game's state itself, outside a frame: the next
    // frame runs and is drawn, as when the game's own code asks for it.
    void Changed() { game.RequestFrame(); }
    // Frames run until the loop would wait, for at most maxSeconds of the
    // clock; whether it came to wait.
    bool Settle(float maxSeconds = 10.0f);

    // When on (also by KUSOCHKI_STILL_CHECK=1), a step in which the loop
    // would wait draws a frame all the same and fails the test unless it is
    // pixel for pixel the last frame drawn: whatever changes on screen
    // without asking for frames is caught.
    bool stillCheck = false;
    int stillChecks = 0;      // frames compared so far
    void Frames(int n);
    void Wait(float seconds);

    // Pointer and buttons, in logical pixels; each runs one frame.
    void MoveTo(int x, int y);
    void Press(int button = SDL_BUTTON_LEFT);
    void Release(int button = SDL_BUTTON_LEFT);
    void Click(int x, int y, int button = SDL_BUTTON_LEFT);
    // Two left clicks, the second reported by the platform as a double click.
    void DoubleClick(int x, int y);
    // Pressed at the start, moved in steps of at most step pixels, released at the end.
    void Drag(int x0, int y0, int x1, int y1, int step = 30);
    // A key that goes down with the text it types, counted in the next
    // frame only, and up again after it.
    void Key(int virtualKey, const std::string& typedUtf8 = "");
    // A key that goes down and up again before one frame, as a quick tap
    // (or any tap during a slow frame) comes.
    void Tap(int virtualKey, const std::string& typedUtf8 = "");
    // Moved there, pressed and released, all before one frame.
    void QuickClick(int x, int y, int button = SDL_BUTTON_LEFT);
    // Platform events for the next frame (window events, quit …).
    static void Push(SDL_Event event);
    // The same input queued for the next frame without running it.
    void PushMove(int x, int y);
    static void PushButton(int button, bool down, int clicks = 1);
    void PushKey(int virtualKey, const std::string& typedUtf8 = "");
    // Down and up both for the next frame.
    static void PushTap(int virtualKey, const std::string& typedUtf8 = "");

    // The next frame as the window shows it (0xAARRGGBB, top row first);
    // saved as <name>.png in $KUSOCHKI_SHOTS when that is set. At reads
    // it in logical pixels, as long as the screen is not letterboxed.
    std::vector<uint32_t> Screenshot(const std::string& name = "");
    uint32_t At(const std::vector<uint32_t>& frame, int x, int y) const;

    int Width() const { return width; }
    int Height() const { return height; }
    JST::iPOINT Mouse() const { return {game.input.GetMouseX(), game.input.GetMouseY()}; }

private:
    int width;
    int height;
    std::vector<SDL_Event> keyUps;  // go out after the frame their key went down in
    std::function<int()> sceneUpdate;
    std::function<void()> sceneRender;
    std::function<void()> scenePostRender;
    QAL::ST_GAME* previous = nullptr;
    bool sharedArt = false;
    std::vector<uint32_t> lastDrawn;  // while stillCheck is on
    long checkFrames = 0;

    // Frame, its drawing read into capture when that is given.
    void FrameInto(std::vector<uint32_t>* capture);
    void StepInto(std::vector<uint32_t>* capture);
    void QuietCursor();
    // The forced frame of stillCheck; what differed, if anything did.
    std::string CheckStill();

    // The key-down and its text pushed; the matching key-up returned.
    static SDL_Event PushKeyDown(int virtualKey, const std::string& typedUtf8);
    bool OpenWindow(bool loader);
    bool LinkBakedData();
    void LoadSharedArt(bool sounds);
    static GameHarness* current;
    static int UpdateCallback();
    static void RenderCallback();
    static void PostRenderCallback();
};
