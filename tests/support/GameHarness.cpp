#include "GameHarness.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "BakedData.h"
#include "CaptureStdout.h"
#include "GAME/context/CONTEXT.h"
#include "PngFile.h"
#include "GAME/app/FrameCallbacks.h"
#include "GAME/app/Loader.h"
#include "GAME/shared/SharedArt.h"
#include "GAME/shared/Sounds.h"
#include "GAME/screens/PUZZLE.h"
#include "ST/core/KeyMap.h"
#include "ST/gfx/PARTIC.h"

namespace fs = std::filesystem;

GameHarness* GameHarness::current = nullptr;

namespace {

SDL_Event MouseButton(Uint32 type, int button, int clicks = 1)
{
    SDL_Event e{};
    e.type = type;
    e.button.button = static_cast<Uint8>(button);
    e.button.clicks = static_cast<Uint8>(clicks);
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

// The platform key that the game reads as this virtual key.
SDL_Keysym KeysymFor(int virtualKey)
{
    for (int sc = SDL_SCANCODE_A; sc < SDL_NUM_SCANCODES; ++sc) {
        SDL_Keysym k{};
        k.scancode = static_cast<SDL_Scancode>(sc);
        k.sym = SDL_GetKeyFromScancode(k.scancode);
        if (QAL::KeyMap::VirtualKey(k) == virtualKey && !QAL::KeyMap::IsSystemKey(k))
            return k;
    }
    return SDL_Keysym{};
}

} // namespace

GameHarness::GameHarness(OPTIONS options) : frameMs(options.frameMs), width(options.width), height(options.height)
{
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    previous = QAL::ST_GAME::Bind(&game);
    current = this;
    // The fake clock decides when frames are due; nothing waits for real time.
    game.pacing = false;
    if (options.baked || options.loader) {
        if (!LinkBakedData())
            return;
        CaptureStdout traced;
        GAME::LoadConfig(GAME::Ctx(), options.language);
        game.textLanguage = options.language;
        loadTraces = traced.Take();
    }
    if (!OpenWindow(options.loader))
        return;
    if (options.baked && !options.loader) {
        LoadSharedArt(options.sounds);
        if (options.controller) {
            CaptureStdout traced;
            puzzle = new GAME::PUZZLE();
            loadTraces += traced.Take();
        }
    }
    sharedArt = options.baked || options.loader;
    ok = true;
    game.SetUpd(&UpdateCallback);
    game.SetRnd(&RenderCallback);
    game.SetPostRnd(&PostRenderCallback);
    game.SetKillFocusFunc(&KillFocus);
    game.SetSetFocusFunc(&FocusG);
    // A test that runs the loop until the window closes sees the game's end too.
    game.SetExitFunc(&GameEnds);
    game.timer.Init();
    const char* check = std::getenv("KUSOCHKI_STILL_CHECK");
    stillCheck = check != nullptr && *check != '\0' && std::string(check) != "0";
}

GameHarness::~GameHarness()
{
    game.JoinLoader();
    delete puzzle;
    puzzle = nullptr;
    if (sharedArt)
        GAME::UnloadSharedArt();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    current = nullptr;
    QAL::ST_GAME::Bind(previous);
}

bool GameHarness::OpenWindow(bool loader)
{
    // game.xml as the player's choice of a window of this size.
    TempProfile::Write(profile.Root() / "H" / "H" / "game.xml",
                       "<Config><Main resX=\"" + std::to_string(width) + "\" resY=\"" + std::to_string(height) +
                           "\" support1024=\"true\" FullScreen=\"false\" Log=\"false\"/></Config>");
    if (loader)
        game.SetIni(&Initgoizflhgz);
    // A display at least as large as the screen asked for.
    game.systemRes = {std::max(game.systemRes.x, width), std::max(game.systemRes.y, height)};
    // Made at its size from the start: the offscreen driver keeps the
    // drawing surface of the size a window was created with.
    game.window.width = width;
    game.window.height = height;
    // Tests draw small screens; the game refuses windows below its smallest.
    game.minWindow = {1, 1};
    CaptureStdout quiet;
    game.Init("H", "H");
    return game.window.window != nullptr && game.resX == width && game.resY == height;
}

bool GameHarness::LinkBakedData()
{
    const fs::path baked = BakedGameFolder();
    if (!fs::exists(baked / "DATA" / "gui"))
        return false;
    fs::create_directory_symlink(baked / "DATA", "DATA");
    for (const fs::directory_entry& e : fs::directory_iterator(baked))
        if (e.path().extension() == ".fnt" || e.path().filename() == "pzls.xml" || e.path().filename() == "config.xml" ||
            e.path().filename() == "CREDITS")
            fs::create_symlink(e.path(), e.path().filename());
    return true;
}

void GameHarness::LoadSharedArt(bool sounds)
{
    CaptureStdout traced;
    GAME::LoadLoadingFont();
    GAME::LoadSharedSprites(nullptr);
    if (sounds)
        GAME::LoadSounds(nullptr);
    GAME::LoadSharedFonts();
    GAME::LoadBlackTranslucent();
    loadTraces += traced.Take();
}

void GameHarness::Show(std::function<int()> update, std::function<void()> render, std::function<void()> postRender)
{
    sceneUpdate = std::move(update);
    sceneRender = std::move(render);
    scenePostRender = std::move(postRender);
}

int GameHarness::UpdateCallback()
{
    if (current != nullptr && current->sceneUpdate)
        current->lastResult = current->sceneUpdate();
    return Updatenjlkxfdg();
}

void GameHarness::RenderCallback()
{
    Renderjbxoig();
    if (current != nullptr && current->sceneRender)
        current->sceneRender();
}

void GameHarness::PostRenderCallback()
{
    if (current != nullptr && current->scenePostRender)
        current->scenePostRender();
    PostRndr();
}

void GameHarness::Frame()
{
    FrameInto(nullptr);
}

void GameHarness::FrameInto(std::vector<uint32_t>* capture)
{
    clock.Advance(frameMs);
    if (stillCheck)
        QuietCursor();
    std::string changed;
    {
        CaptureStdout quiet;
        game.PumpMessages();
        if (stillCheck && capture == nullptr && WouldWait())
            changed = CheckStill();
        else
            StepInto(capture);
    }
    // Told outside the capture, which would swallow it.
    if (!changed.empty())
        ADD_FAILURE() << changed;
    for (SDL_Event& e : keyUps)
        SDL_PushEvent(&e);
    keyUps.clear();
}

void GameHarness::StepInto(std::vector<uint32_t>* capture)
{
    game.gfx.CaptureFrames(capture != nullptr ? capture : stillCheck ? &lastDrawn : nullptr);
    game.Step();
    game.gfx.CaptureFrames(nullptr);
}

// The cursor's trail and sparkles keep frames coming for seconds after
// every move and click, which would let an animation that forgot to ask
// for frames pass unseen: the check runs without them.
void GameHarness::QuietCursor()
{
    if (puzzle == nullptr || !puzzle->snowCursor || !puzzle->blowCursor)
        return;
    puzzle->snowCursor->sys.maxCount = 0;
    puzzle->blowCursor->tpl.life = 0.0f;
}

std::string GameHarness::CheckStill()
{
    std::vector<uint32_t> forced;
    game.gfx.CaptureFrames(&forced);
    game.RequestFrame();
    // Drawn whatever the frame rate says, so that it can be compared.
    game.frameAccum = std::max(game.frameAccum, 1.0f);
    const long drawn = game.framesDrawn;
    game.Step();
    checkFrames += game.framesDrawn - drawn;
    game.gfx.CaptureFrames(nullptr);
    if (forced.empty())
        return {};
    ++stillChecks;
    std::string changed;
    if (!lastDrawn.empty() && forced != lastDrawn) {
        size_t first = 0;
        size_t differ = 0;
        for (size_t i = 0; i < forced.size() && i < lastDrawn.size(); ++i)
            if (forced[i] != lastDrawn[i] && differ++ == 0)
                first = i;
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(game.GetWindow(), &w, &h);
        changed = "The loop would wait, yet the next frame differs from the last drawn one in " +
                  std::to_string(differ) + " pixels, the first at (" +
                  std::to_string(w > 0 ? first % static_cast<size_t>(w) : first) + ", " +
                  std::to_string(w > 0 ? first / static_cast<size_t>(w) : 0) +
                  "): something changed without asking for frames";
        const char* folder = std::getenv("KUSOCHKI_SHOTS");
        if (folder != nullptr && forced.size() == static_cast<size_t>(w) * h) {
            WritePng((fs::path(folder) / "still_last_drawn.png").string(), w, h, lastDrawn);
            WritePng((fs::path(folder) / "still_next.png").string(), w, h, forced);
            changed += " (both frames saved as still_*.png)";
        }
    }
    lastDrawn = std::move(forced);
    return changed;
}

bool GameHarness::Settle(float maxSeconds)
{
    for (float t = 0.0f; t < maxSeconds && !WouldWait(); t += static_cast<float>(frameMs) / 1000.0f)
        Frame();
    return WouldWait();
}

void GameHarness::Frames(int n)
{
    for (int i = 0; i < n; ++i)
        Frame();
}

void GameHarness::Wait(float seconds)
{
    Frames(static_cast<int>(seconds * 1000.0f / static_cast<float>(frameMs) + 0.5f));
}

void GameHarness::Push(SDL_Event event)
{
    SDL_PushEvent(&event);
}

void GameHarness::PushMove(int x, int y)
{
    // Logical pixels to the window's, which the window procedure maps back.
    const QAL::ADAPT_SCREEN& a = game.gfx.adapt;
    if (a.logicalW > 0 && a.logicalH > 0) {
        x = a.offsetX + static_cast<int>(std::ceil(static_cast<float>(x) * static_cast<float>(a.scaledW) / static_cast<float>(a.logicalW)));
        y = a.offsetY + static_cast<int>(std::ceil(static_cast<float>(y) * static_cast<float>(a.scaledH) / static_cast<float>(a.logicalH)));
    }
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    Push(e);
}

void GameHarness::PushButton(int button, bool down, int clicks)
{
    Push(MouseButton(down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP, button, clicks));
}

void GameHarness::MoveTo(int x, int y)
{
    PushMove(x, y);
    Frame();
}

void GameHarness::Press(int button)
{
    PushButton(button, true);
    Frame();
}

void GameHarness::Release(int button)
{
    PushButton(button, false);
    Frame();
}

void GameHarness::Click(int x, int y, int button)
{
    MoveTo(x, y);
    Press(button);
    Release(button);
}

void GameHarness::DoubleClick(int x, int y)
{
    Click(x, y);
    PushButton(SDL_BUTTON_LEFT, true, 2);
    Frame();
    Release();
}

void GameHarness::Drag(int x0, int y0, int x1, int y1, int step)
{
    MoveTo(x0, y0);
    Press();
    int x = x0, y = y0;
    while (x != x1 || y != y1) {
        x += std::clamp(x1 - x, -step, step);
        y += std::clamp(y1 - y, -step, step);
        MoveTo(x, y);
    }
    Release();
}

SDL_Event GameHarness::PushKeyDown(int virtualKey, const std::string& typedUtf8)
{
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.state = SDL_PRESSED;
    down.key.keysym = KeysymFor(virtualKey);
    Push(down);
    if (!typedUtf8.empty()) {
        SDL_Event text{};
        text.type = SDL_TEXTINPUT;
        typedUtf8.copy(text.text.text, sizeof text.text.text - 1);
        Push(text);
    }
    SDL_Event up = down;
    up.type = SDL_KEYUP;
    up.key.state = SDL_RELEASED;
    return up;
}

void GameHarness::PushKey(int virtualKey, const std::string& typedUtf8)
{
    keyUps.push_back(PushKeyDown(virtualKey, typedUtf8));
}

void GameHarness::PushTap(int virtualKey, const std::string& typedUtf8)
{
    Push(PushKeyDown(virtualKey, typedUtf8));
}

void GameHarness::Key(int virtualKey, const std::string& typedUtf8)
{
    PushKey(virtualKey, typedUtf8);
    Frame();
}

void GameHarness::Tap(int virtualKey, const std::string& typedUtf8)
{
    PushTap(virtualKey, typedUtf8);
    Frame();
}

void GameHarness::QuickClick(int x, int y, int button)
{
    PushMove(x, y);
    PushButton(button, true);
    PushButton(button, false);
    Frame();
}

std::vector<uint32_t> GameHarness::Screenshot(const std::string& name)
{
    std::vector<uint32_t> frame;
    for (int tries = 0; frame.empty() && tries < 4; ++tries) {
        // Drawn even when nothing changed, as a window shows its last frame.
        game.RequestFrame();
        FrameInto(&frame);
    }
    if (stillCheck && !frame.empty())
        lastDrawn = frame;
    // The window's pixels: more than the logical screen's when it is
    // letterboxed into a larger display.
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(game.GetWindow(), &w, &h);
    const char* folder = std::getenv("KUSOCHKI_SHOTS");
    if (folder != nullptr && !name.empty() && !frame.empty() && frame.size() == static_cast<size_t>(w) * h)
        WritePng((fs::path(folder) / (name + ".png")).string(), w, h, frame);
    return frame;
}

uint32_t GameHarness::At(const std::vector<uint32_t>& frame, int x, int y) const
{
    return frame.at(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x));
}
