#include "ST/app/ST_GAME.h"
#include "ST/files/AtomicFile.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <cstring>
#include <thread>
#include <tuple>
#include <vector>

#include <pugixml.hpp>

#include "ST/app/GAME_CONFIG.h"
#include "ST/app/Globals.h"
#include "ST/app/JWndProc.h"
#include "ST/core/Trace.h"
#include "ST/files/Edition.h"
#include "ST/files/GetXML.h"
#include "ST/files/RegularFile.h"
#include "ST/files/iFile.h"

namespace QAL {

ST_GAME* GetGame()
{
    if (TheGame() == nullptr)
        ST_GAME::Bind(new ST_GAME());
    return TheGame();
}

ST_GAME::ST_GAME() : ST_APP(gfx, input, timer, random)
{
    systemRes = window.fGetSystemResolution();
    usableDesktop = window.UsableDesktop();
}

ST_GAME::~ST_GAME()
{
    JoinLoader();
    if (TheGame() == this)
        Bind(nullptr);
}

ST_GAME* ST_GAME::Bind(ST_GAME* game)
{
    ST_GAME* previous = TheGame();
    BindApp(game);
    return previous;
}

void ST_GAME::SetGameName(const char* name)
{
    // Cut at 59 bytes, never inside a UTF-8 sequence.
    size_t n = name != nullptr ? std::strlen(name) : 0;
    if (n > sizeof gameName - 1) {
        n = sizeof gameName - 1;
        while (n > 0 && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80)
            --n;
    }
    if (n > 0)
        std::memcpy(gameName, name, n);
    gameName[n] = '\0';
    window.fSetWindowName(gameName);
}

void ST_GAME::SetLoadingScreen(JST::ST* screen)
{
    gfx.SetBlendMode(JENUM::BLEND_ALPHA);
    loadingScreen = screen;
    loadingDrawn = false;
    // Shown at once, not when the loop next wakes.
    WakeLoop();
}

void ST_GAME::WakeLoop()
{
    static const Uint32 type = SDL_RegisterEvents(1);
    if (type == static_cast<Uint32>(-1))
        return;
    SDL_Event wake{};
    wake.type = type;
    SDL_PushEvent(&wake);
}

ST_A* ST_GAME::GetSound(const char* name)
{
    if (ifile.currentPack == nullptr)
        return sound.GetSound(name);
    if (!ReadPackEntry(name))
        return nullptr;
    return sound.GetSound(reinterpret_cast<const char*>(ifile.data), static_cast<unsigned>(ifile.dataSize));
}

ST_A* ST_GAME::GetMusic(const char* name)
{
    if (ifile.currentPack == nullptr)
        return sound.GetMusic(name);
    if (!ReadPackEntry(name))
        return nullptr;
    return sound.GetMusic(reinterpret_cast<const char*>(ifile.data), static_cast<unsigned>(ifile.dataSize));
}

bool ST_GAME::ReadPackEntry(const char* name)
{
    if (ifile.ZipOpen(ifile.currentPack) != 1) {
        Trace("\n\n ZipSound error open sound");
        return false;
    }
    if (ifile.ZipFindFile(name) != 1) {
        Trace("\n\n ZIP ERROR FIND FILE");
        return false;
    }
    if (ifile.ZipReadFile(ifile.currentPass) != 1) {
        Trace("\n\n ZIP error read file");
        return false;
    }
    return true;
}

std::string ST_GAME::ProfileFolder(const std::string& company)
{
    char* docs = ifile.GetFolderPath();
    std::string path = std::string(docs != nullptr ? docs : ".") + "/" + company + "/";
    delete[] docs;
    return path;
}

const char* ST_GAME::GetProfileDirg()
{
    static std::string path;
    path = ProfileFolder(companyName);
    return path.c_str();
}

const char* ST_GAME::GetGameProfileDirg()
{
    static std::string path;
    path = std::string(GetProfileDirg()) + productName + "/";
    return path.c_str();
}

std::string ST_GAME::GameConfigPath()
{
    return std::string(GetGameProfileDirg()) + "game.xml";
}

int ST_GAME::Init(const char* company, const char* product)
{
    companyName = company != nullptr ? company : "";
    productName = product != nullptr ? product : "";
    std::strncpy(workDir, ifile.GetCurrentDir(), sizeof workDir - 1);
    Trace(std::string("Execution dir is ") + workDir);
    // A first start writes the defaults; a game.xml that is there but
    // unusable is left as it is and the defaults are used all the same.
    if (!ifile.CheckFileExist(GameConfigPath().c_str()))
        CreateDefaultConfig();
    else if (!ReadGameConfig())
        MakeDefaultConfig();
    LoadGameConfig();
    middle = {window.width / 2, window.height / 2};
    if (iniFunc != nullptr) {
        loadingStage = 2;
        loaderThread = std::thread(iniFunc, nullptr);
    }
    return 0;
}

bool ST_GAME::ReadGameConfig()
{
    const std::string path = GameConfigPath();
    Trace(" LOAD GAME CONF: " + path);
    std::string bytes;
    std::string why;
    if (RegularFile::Read(path, bytes, &why) != RegularFile::READ) {
        Trace("game.xml not readable (" + why + "): the defaults are used, and the file is kept as it is");
        configKept = CONFIG_UNREADABLE;
        return false;
    }
    pugi::xml_document doc;
    if (!doc.load_buffer(bytes.data(), bytes.size()))
        doc.reset();
    // The desktop may be smaller than the smallest screen.
    const JST::iPOINT smallest(std::min(minWindow.x, systemRes.x), std::min(minWindow.y, systemRes.y));
    GAME_CONFIG config;
    if (!config.Read(doc, smallest, why)) {
        Trace("game.xml refused (" + why + "): the defaults are used, and the file is kept aside before it is written");
        configKept = CONFIG_DAMAGED;
        return false;
    }
    resX = config.resX;
    resY = config.resY;
    support1024 = config.support1024;
    fullScreen = config.fullScreen;
    languageChoice = config.language;
    return true;
}

void ST_GAME::LoadGameConfig()
{
    if (resX > systemRes.x || resY > systemRes.y) {
        resX = systemRes.x;
        resY = systemRes.y;
    }
    screenRes = resX * resY;

    window.fInit(gameName, &JWndProc);
    gfx.SetQuality(0);
    if (gfx.Init(window.window) != 0) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Error", "Error Init Render", window.window);
        std::exit(0);
    }
    if (fullScreen && !windowedOnly)
        ChangeResolution(systemRes.x, systemRes.y, true);
    else
        ChangeResolution(resX, resY, false);
    Trace("Config loaded");
}

bool ST_GAME::WriteGameConfig(int w, int h, bool full, bool log)
{
    pugi::xml_document doc;
    pugi::xml_node main = doc.append_child("Config").append_child("Main");
    main.append_attribute("resX") = w;
    main.append_attribute("resY") = h;
    main.append_attribute("support1024") = support1024;
    main.append_attribute("FullScreen") = full;
    main.append_attribute("Log") = log;
    if (!languageChoice.empty())
        main.append_attribute("language") = languageChoice.c_str();
    ifile.CreateDir(GetProfileDirg());
    ifile.CreateDir(GetGameProfileDirg());
    if (!MayWriteGameConfig())
        return false;
    // One element per line, no indentation, with a byte-order mark.
    std::string error;
    if (QAL::AtomicFile::WriteXml(GameConfigPath(), doc, "", pugi::format_indent | pugi::format_write_bom, &error))
        return true;
    Trace("Config not saved: " + error);
    return false;
}

bool ST_GAME::MayWriteGameConfig()
{
    if (configKept == CONFIG_DAMAGED) {
        const std::string aside = RegularFile::KeepAside(GameConfigPath());
        if (aside.empty()) {
            configKept = CONFIG_UNREADABLE;
        } else {
            Trace("game.xml kept as " + aside);
            configKept = CONFIG_USED;
        }
    }
    if (configKept == CONFIG_UNREADABLE)
        Trace("Config not saved: game.xml is there and was not used, and is kept as it is");
    return configKept == CONFIG_USED;
}

void ST_GAME::CreateDefaultConfig()
{
    MakeDefaultConfig();
    if (WriteGameConfig(resX, resY, true, false))
        Trace("Config created");
    else
        Trace("Settings will not be kept: the defaults are used for this run");
}

void ST_GAME::MakeDefaultConfig()
{
    std::vector<JST::iPOINT> modes;
    gfx.fGetAvailableResolution(modes);
    Trace("support resolutions");
    support1024 = false;
    for (const JST::iPOINT& m : modes)
        if (m.x == 1024 && m.y == 768)
            support1024 = true;
    if (support1024) {
        resX = systemRes.x;
        resY = systemRes.y;
    } else {
        resX = 1024;
        resY = 768;
    }
    screenRes = resX * resY;
    fullScreen = true;
}

void ST_GAME::CreateConfig(int w, int h, bool full, bool log)
{
    resX = w;
    resY = h;
    fullScreen = full;
    screenRes = w * h;
    if (WriteGameConfig(w, h, full, log))
        Trace("Config created");
    else
        Trace("Settings will not be kept: the choice holds for this run only");
}

bool ST_GAME::ChooseLanguage(QAL::LANGUAGE language)
{
    languageChoice = QAL::LanguageCode(language);
    if (WriteGameConfig(resX, resY, fullScreen, false))
        return true;
    Trace("The language choice is not kept: game.xml not written");
    return false;
}

void ST_GAME::ChangeResolution(int w, int h, bool full)
{
    Trace("System reset" + std::to_string(w) + " " + std::to_string(h));
    // The preferences applied on the first frame ask for the mode the game
    // is already in: a second frame of the same picture would only cost.
    const auto screen = [this] {
        return std::tuple(middle, isFullScreen, window.width, window.height, window.isFull, gfx.GetBackWidth(),
                          gfx.GetBackHeight(), gfx.adapt.scaleX, gfx.adapt.scaleY, gfx.adapt.offsetX,
                          gfx.adapt.offsetY);
    };
    const auto before = screen();
    if (windowedOnly) {
        if (full)
            Trace("Full screen refused: a window was asked for");
        full = false;
        const JST::iPOINT fitting = FittingWindow(systemRes, w, h);
        if (fitting != JST::iPOINT(w, h))
            Trace("A window fitting the desktop: " + std::to_string(fitting.x) + " " + std::to_string(fitting.y));
        w = fitting.x;
        h = fitting.y;
    }
    middle = {w / 2, h / 2};
    if (full) {
        gfx.ChangeVideoMode(systemRes.x, systemRes.y, true);
        window.fResizeWindow(systemRes.x, systemRes.y, true, false);
    } else {
        JST::iPOINT frame;
        const JST::iPOINT client =
            window.FrameSize(frame) ? WindowOnDesktop(usableDesktop, frame, w, h) : JST::iPOINT(w, h);
        if (client != JST::iPOINT(w, h))
            Trace("A window drawn smaller to fit the desktop: " + std::to_string(client.x) + " " +
                  std::to_string(client.y));
        gfx.ChangeVideoMode(client.x, client.y, false);
        window.fResizeWindow(client.x, client.y, false, true);
    }
    gfx.SetAdaptScreen(w, h);
    Trace("change middle screen OK");
    isFullScreen = full;
    if (screen() != before)
        RequestFrame();
    Trace("System reset complete");
}

JST::iPOINT ST_GAME::FittingWindow(JST::iPOINT desktop, int w, int h)
{
    const auto fits = [desktop](JST::iPOINT size) { return size.x < desktop.x && size.y < desktop.y; };
    if (fits({w, h}))
        return {w, h};
    for (const JST::iPOINT size : {JST::iPOINT(1920, 1080), JST::iPOINT(1440, 900)})
        if (fits(size))
            return size;
    return {1024, 768};
}

JST::iPOINT ST_GAME::WindowOnDesktop(JST::iPOINT usable, JST::iPOINT frame, int w, int h)
{
    const int roomW = usable.x - frame.x, roomH = usable.y - frame.y;
    if ((w <= roomW && h <= roomH) || w <= 0 || h <= 0 || roomW <= 0 || roomH <= 0)
        return {w, h};
    const double scale = std::min(static_cast<double>(roomW) / w, static_cast<double>(roomH) / h);
    return {std::max(1, static_cast<int>(w * scale)), std::max(1, static_cast<int>(h * scale))};
}

int ST_GAME::Run()
{
    Trace("RUN!");
    isRunning = 1;
    while (isRunning)
        Step();
    // A window closed while loading: the loader finishes before anything ends.
    JoinLoader();
    if (exitFunc != nullptr)
        exitFunc();
    RunExitActions();
    return EXIT_CODE;
}

void ST_GAME::Step()
{
    if (paused) {
        if (pacing)
            WaitForEvents(PAUSED_WAIT_MS);
    } else if (loadingStage > 0) {
        if (pacing)
            LoadingFrame();
        else
            Loading(1);
    } else if (!FrameRequested()) {
        // Nothing can look different: no update runs, so game time is
        // credited to the clocks on the next one.
        waited = true;
        if (pacing)
            WaitForChange();
    } else {
        RunFrame();
        if (pacing)
            WaitForNextFrame();
    }
    PumpMessages();
}

void ST_GAME::RunFrame()
{
    ForgetRequests();
    const long drawn = framesDrawn;
    Update();
    Render();
    if (framesDrawn == drawn)
        RequestFrame();
}

void ST_GAME::JoinLoader()
{
    if (loaderThread.joinable())
        loaderThread.join();
}

void ST_GAME::WaitForEvents(int ms)
{
    if (ms > 0)
        SDL_WaitEventTimeout(nullptr, ms);
}

// Nothing changes on screen before the next frame is due, so the loop sleeps
// until then; input wakes it at once.
void ST_GAME::WaitForNextFrame()
{
    const float framesDue = 1.0f - frameAccum;
    if (framesDue <= 0.0f || framesPerSecond <= 0)
        return;
    const float ms = framesDue * 1000.0f / static_cast<float>(framesPerSecond);
    WaitForEvents(static_cast<int>(std::ceil(ms)));
}

void ST_GAME::WaitForChange()
{
    int ms = IDLE_WAIT_MS;
    uint32_t due = 0;
    if (NextDeadline(due))
        ms = static_cast<int>(std::clamp<int32_t>(static_cast<int32_t>(due - ST_TIMER::clock()), 0, IDLE_WAIT_MS));
    if (ms > 0)
        WaitForEvents(ms);
}

// Loading frames are paced like game frames, if slower, and after a slow one the loop
// still sleeps as long as it took (a frame's time at most): the loader thread
// takes cs in between, which it could not if slow frames followed each other
// at once.
void ST_GAME::LoadingFrame()
{
    using Clock = std::chrono::steady_clock;
    const auto began = Clock::now();
    Loading(1);
    // The game's frames start at once.
    if (loadingStage == 0)
        return;
    const auto now = Clock::now();
    const auto period = std::chrono::microseconds(1000000 / std::max(loadingFramesPerSecond, 1));
    nextLoadingFrame = std::max(nextLoadingFrame + period, now);
    const auto wait = std::max(nextLoadingFrame - now, std::min<Clock::duration>(now - began, period));
    WaitForEvents(static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(wait).count()));
}

bool ST_GAME::IsInsideWorkDir(const std::string& name)
{
    if (name.empty() || name.front() == '/')
        return false;
    size_t start = 0;
    while (start <= name.size()) {
        const size_t end = std::min(name.find('/', start), name.size());
        if (name.compare(start, end - start, "..") == 0)
            return false;
        start = end + 1;
    }
    return true;
}

void ST_GAME::RunExitActions()
{
    std::strncpy(workDir, ifile.GetCurrentDir(), sizeof workDir - 1);
    // The edition names files of the game's own folder; nothing outside it.
    for (const std::string* name : {&gEdition.urlFile, &gEdition.exeFile}) {
        if (name->empty())
            continue;
        if (IsInsideWorkDir(*name))
            ifile.fOpenURL((std::string(workDir) + "/" + *name).c_str());
        else
            Trace("Edition file outside the game folder: " + *name);
    }
}

void ST_GAME::PumpMessages()
{
    // Any event may change the screen (input, an uncovered window): the
    // frame after it is drawn at once.
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        window.Dispatch(event);
        RequestFrame();
    }
}

int ST_GAME::Update()
{
    if (waited)
        timer.UpdateAfterWait(1.0f / static_cast<float>(std::max(framesPerSecond, 1)));
    else
        timer.Update();
    SetUpdating(true);
    if (updFunc != nullptr)
        updFunc();
    input.Update(0);
    SetUpdating(false);
    return 0;
}

int ST_GAME::Render()
{
    const float dt = GetDt();
    frameAccum += dt * static_cast<float>(framesPerSecond);
    renderTime += dt;
    // The first frame after a wait is drawn at once: no latency for the
    // input that woke the loop.
    const bool afterWait = waited;
    waited = false;
    if (frameAccum < 1.0f && !afterWait)
        return 0;
    // Render-time animations advance by the real time between drawn frames.
    timer.delta = renderTime;
    frameAccum = std::max(frameAccum - 1.0f, 0.0f);
    renderTime = 0.0f;

    const int r = gfx.BeginFrame();
    if (r == 2 && deviceResetFunc != nullptr)
        deviceResetFunc();
    if (r == -1)
        return 0;
    if (rndFunc != nullptr)
        rndFunc();
    gfx.EndFrame();
    gfx.BeginPostFrame();
    if (postRndFunc != nullptr)
        postRndFunc();
    gfx.EndPostFrame();
    ++framesDrawn;
    return 0;
}

void ST_GAME::Loading(int)
{
    {
        std::lock_guard lock(cs);
        if (loadingScreen == nullptr)
            return;
        // The screen shows the same until it says otherwise: a frame costs
        // the loader the processor it needs.
        const bool changed = loadingScreen->Update(0, 0.0f) != 0;
        if (!changed && loadingDrawn && !windowExposed)
            return;
        loadingDrawn = true;
        windowExposed = false;
        gfx.BeginFrame();
        gfx.EndFrame();
        if (gfx.BeginPostFrame() != 0)
            return;
        loadingScreen->Render(0);
        gfx.Flush();
    }
    // Everything is drawn; presenting may wait for the display, and the
    // loader thread need not wait with it.
    gfx.EndPostFrame();
}

void ST_GAME::SetState(int state)
{
    if (state == JENUM::GAMESTATE_INACTIVE) {
        if (prefs.pauseWhenInactive) {
            // Time waited before the pause still counts; the pause does not.
            if (waited && !paused)
                timer.CarryWaitedTime();
            waited = false;
            paused = 1;
        }
        if (killFocusFunc != nullptr)
            killFocusFunc();
    } else if (state == JENUM::GAMESTATE_ACTIVE) {
        paused = 0;
        RequestFrame();
        if (setFocusFunc != nullptr)
            setFocusFunc();
    }
}

} // namespace QAL
