#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "CaptureStdout.h"
#include "Fifo.h"
#include "FakeClock.h"
#include "PugiAllocations.h"
#include "TempProfile.h"
#include "ST/app/Globals.h"
#include "ST/app/ST_GAME.h"

using QAL::ST_GAME;

namespace {

const char* const kCompany = "TestCo";
const char* const kProduct = "TestGame";

std::filesystem::path GameXml(const TempProfile& p) { return p.Root() / kCompany / kProduct / "game.xml"; }

std::string ConfigText(int w, int h, bool full)
{
    return std::string("<?xml version=\"1.0\"?>\n<Config>\n<Main resX=\"") + std::to_string(w) + "\" resY=\"" +
           std::to_string(h) + "\" support1024=\"true\" FullScreen=\"" + (full ? "true" : "false") +
           "\" Log=\"false\" />\n</Config>\n";
}

void PushEvent(Uint32 type, Uint8 windowEvent = 0)
{
    SDL_Event e{};
    e.type = type;
    e.window.event = windowEvent;
    SDL_PushEvent(&e);
}

// What the game's callbacks saw.
struct Seen {
    static inline ST_GAME* game = nullptr;
    static inline std::vector<float> updateDt;
    static inline std::vector<float> renderDt;
    static inline std::vector<float> clockDt;
    static inline std::function<void()> ask;  // what the update asks of the loop
    static inline int focusLost = 0;
    static inline int focusGained = 0;
    static void Reset(ST_GAME* g)
    {
        game = g;
        updateDt.clear();
        renderDt.clear();
        clockDt.clear();
        ask = {};
        focusLost = focusGained = 0;
    }
    static int Update()
    {
        updateDt.push_back(game->GetDt());
        clockDt.push_back(game->GetClockDt());
        if (ask)
            ask();
        return 0;
    }
    static void Render() { renderDt.push_back(game->GetDt()); }
    static void KillFocus() { ++focusLost; }
    static void SetFocus() { ++focusGained; }
};

class GameTest : public ::testing::Test {
protected:
    TempProfile profile;
    void SetUp() override { SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); }

    // Starts the game in a window of the given size; callbacks report to Seen.
    void StartWindowed(ST_GAME& game, int w, int h)
    {
        TempProfile::Write(GameXml(profile), ConfigText(w, h, false));
        game.minWindow = {1, 1};
        ST_GAME::Bind(&game);
        ASSERT_EQ(game.Init(kCompany, kProduct), 0);
        Seen::Reset(&game);
        game.timer.Init();
    }

    // The same, driven step by step by the test's clock, its frames
    // reported to Seen.
    void StartStepped(ST_GAME& game)
    {
        StartWindowed(game, 64, 48);
        game.pacing = false;
        game.SetUpd(&Seen::Update);
        game.SetRnd(&Seen::Render);
        game.PumpMessages();
    }

    // One step of the loop after the test's clock moved on by ms.
    static auto Stepper(FakeClock& clock, ST_GAME& game)
    {
        return [&clock, &game](uint32_t ms) {
            clock.Advance(ms);
            game.Step();
        };
    }
};

} // namespace

TEST_F(GameTest, FirstStartWritesTheDefaultConfigAndGoesFullScreen)
{
    ST_GAME game;
    ASSERT_EQ(game.Init(kCompany, kProduct), 0);
    // This display offers no 60 Hz 1024 x 768 mode, so the default is 1024 x 768.
    EXPECT_EQ(TempProfile::Read(GameXml(profile)),
              "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<Config>\n<Main resX=\"1024\" resY=\"768\" "
              "support1024=\"false\" FullScreen=\"true\" Log=\"false\" />\n</Config>\n");
    EXPECT_TRUE(game.isFullScreen);
    EXPECT_EQ(game.GetScreenWidth(), game.systemRes.x);
    EXPECT_EQ(game.GetScreenHeight(), game.systemRes.y);
    EXPECT_EQ(game.middle, JST::iPOINT(game.systemRes.x / 2, game.systemRes.y / 2));
}

TEST_F(GameTest, OversizedResolutionLoadsAsTheDesktop)
{
    TempProfile::Write(GameXml(profile), ConfigText(4000, 3000, false));
    ST_GAME game;
    game.systemRes = {1920, 1080};
    game.window.desktop = {1920, 1080};
    ASSERT_EQ(game.Init(kCompany, kProduct), 0);
    EXPECT_EQ(game.resX, 1920);
    EXPECT_EQ(game.resY, 1080);
    EXPECT_EQ(game.screenRes, 1920 * 1080);
    EXPECT_FALSE(game.isFullScreen);
    EXPECT_EQ(game.GetScreenWidth(), 1920);
}

TEST_F(GameTest, FullScreenAlwaysRunsAtTheDesktopSize)
{
    TempProfile::Write(GameXml(profile), ConfigText(1024, 768, true));
    ST_GAME game;
    game.systemRes = {1280, 1024};
    game.window.desktop = {1280, 1024};
    ASSERT_EQ(game.Init(kCompany, kProduct), 0);
    EXPECT_EQ(game.resX, 1024) << "the configured size is kept";
    EXPECT_TRUE(game.isFullScreen);
    EXPECT_EQ(game.GetScreenWidth(), 1280);
    EXPECT_EQ(game.GetScreenHeight(), 1024);
    EXPECT_FLOAT_EQ(game.gfx.adapt.scaleX, 1.0f);
}

// Asked for on the command line: a window at the configured size, on a first
// start as after a full-screen choice, and full screen asked for later stays
// a window; game.xml keeps the player's choice all the same.
TEST_F(GameTest, AWindowAskedForStaysAWindowAndTheConfigKeepsFullScreen)
{
    for (const bool firstStart : {true, false}) {
        TempProfile fresh;
        if (!firstStart)
            TempProfile::Write(GameXml(fresh), ConfigText(1024, 768, true));
        ST_GAME game;
        game.systemRes = {1280, 1024};
        game.window.desktop = {1280, 1024};
        game.windowedOnly = true;
        ASSERT_EQ(game.Init(kCompany, kProduct), 0);
        const std::string written = TempProfile::Read(GameXml(fresh));
        EXPECT_NE(written.find("FullScreen=\"true\""), std::string::npos) << written;
        EXPECT_TRUE(game.fullScreen) << firstStart;
        EXPECT_FALSE(game.isFullScreen) << firstStart;
        EXPECT_FALSE(game.window.isFull) << firstStart;
        // Not the desktop's size, as full screen would be.
        EXPECT_EQ(game.GetScreenWidth(), 1024) << firstStart;
        EXPECT_EQ(game.GetScreenHeight(), 768) << firstStart;

        // The desktop's screen, as the settings' choice of it asks for, as
        // a window would not fit: the largest screen that does stands in.
        game.ChangeResolution(1280, 1024, true);
        EXPECT_FALSE(game.isFullScreen) << firstStart;
        EXPECT_FALSE(game.window.isFull) << firstStart;
        EXPECT_EQ(game.GetScreenWidth(), 1024);
        EXPECT_EQ(game.GetScreenHeight(), 768);
        EXPECT_EQ(game.middle, JST::iPOINT(512, 384));
        EXPECT_EQ(TempProfile::Read(GameXml(fresh)), written);
    }
}

TEST(ST_GAME, AWindowFitsTheDesktopWithRoomForItsFrame)
{
    struct Case {
        JST::iPOINT desktop, asked, window;
    };
    const Case cases[] = {
        {{1920, 1080}, {1024, 768}, {1024, 768}},
        {{1920, 1080}, {1920, 1080}, {1440, 900}},
        {{2560, 1440}, {2560, 1440}, {1920, 1080}},
        {{2560, 1440}, {1440, 900}, {1440, 900}},
        {{1440, 900}, {1440, 900}, {1024, 768}},
        {{1280, 1024}, {1280, 1024}, {1024, 768}},
        {{1366, 768}, {1366, 768}, {1024, 768}},  // nothing fits: the smallest screen
    };
    for (const Case& c : cases)
        EXPECT_EQ(ST_GAME::FittingWindow(c.desktop, c.asked.x, c.asked.y), c.window)
            << c.desktop.x << "x" << c.desktop.y << " asked " << c.asked.x << "x" << c.asked.y;
}

// A window never reaches off the desktop: one with no room for its frame
// shows its screen smaller, in the same shape.
TEST(ST_GAME, AWindowWithNoRoomIsDrawnSmallerInItsShape)
{
    struct Case {
        JST::iPOINT usable, frame, screen, client;
    };
    const Case cases[] = {
        {{1920, 1080}, {0, 32}, {1024, 768}, {1024, 768}},
        {{1024, 800}, {0, 32}, {1024, 768}, {1024, 768}},  // just room
        {{1024, 768}, {0, 32}, {1024, 768}, {981, 736}},
        {{1366, 768}, {2, 24}, {1024, 768}, {992, 744}},
        {{1366, 728}, {0, 32}, {1366, 768}, {1237, 696}},  // a panel takes 40 rows
        {{1024, 768}, {0, 0}, {1024, 768}, {1024, 768}},   // no frame, no panel
        {{0, 0}, {0, 32}, {1024, 768}, {1024, 768}},       // nothing known
    };
    for (const Case& c : cases)
        EXPECT_EQ(ST_GAME::WindowOnDesktop(c.usable, c.frame, c.screen.x, c.screen.y), c.client)
            << c.usable.x << "x" << c.usable.y << " frame " << c.frame.x << "x" << c.frame.y;
}

// The defaults of a first start, in memory only: the player's file is left
// as it is.
TEST_F(GameTest, UnusableConfigStartsLikeAFirstStartAndIsKept)
{
    for (const std::string& text : {std::string(""), std::string("<Config><Main FullScreen=\"false\"/></Config>"),
                                   std::string("not xml <")}) {
        TempProfile::Write(GameXml(profile), text);
        ST_GAME game;
        CaptureStdout out;
        ASSERT_EQ(game.Init(kCompany, kProduct), 0);
        EXPECT_NE(out.Take().find("game.xml refused"), std::string::npos) << text;
        EXPECT_EQ(game.resX, 1024) << text;
        EXPECT_EQ(game.resY, 768) << text;
        EXPECT_TRUE(game.isFullScreen) << text;
        EXPECT_EQ(TempProfile::Read(GameXml(profile)), text);
    }
}

// A game.xml the start did not use outlives the start-up save: a damaged
// one is first kept aside, byte for byte; one that cannot be read (a pipe
// here, which must not hold the start up either) is not written at all.
TEST_F(GameTest, AConfigThatWasNotUsedIsNeverWrittenOver)
{
    const std::string whole = ConfigText(1440, 900, false);
    const std::string refused[] = {whole.substr(0, whole.size() / 2), ConfigText(800, 600, false),
                                   "<Config><Main resX=\"\xFF\xFE\" resY=\"900\"/></Config>"};
    const std::filesystem::path xml = GameXml(profile);
    const std::filesystem::path aside = xml.string() + ".damaged1";
    for (const std::string& text : refused) {
        TempProfile::Write(xml, text);
        std::filesystem::remove(aside);
        ST_GAME game;
        CaptureStdout out;
        ASSERT_EQ(game.Init(kCompany, kProduct), 0);
        EXPECT_EQ(TempProfile::Read(xml), text) << "the start itself writes nothing";
        game.CreateConfig(1440, 900, false, false);
        EXPECT_EQ(TempProfile::Read(aside), text);
        EXPECT_NE(TempProfile::Read(xml).find("resX=\"1440\""), std::string::npos) << "then the choice is kept";
    }
    std::filesystem::remove(xml);
    const Fifo fifo(xml);
    ASSERT_TRUE(fifo.Made());
    ST_GAME game;
    CaptureStdout out;
    EXPECT_FALSE(fifo.WaitsOn([&] { game.Init(kCompany, kProduct); }));
    game.CreateConfig(1440, 900, false, false);
    const std::string trace = out.Take();
    EXPECT_NE(trace.find("game.xml not readable"), std::string::npos) << trace;
    EXPECT_NE(trace.find("Config not saved"), std::string::npos) << trace;
    EXPECT_EQ(trace.find("Is a directory"), std::string::npos) << trace;
    EXPECT_TRUE(std::filesystem::is_fifo(xml));
}

// No logical screen is smaller than 1024 x 768; "1e300" reads as 1.
TEST_F(GameTest, AWindowSmallerThanTheSmallestScreenIsRefused)
{
    const std::string texts[] = {ConfigText(1, 1, false), ConfigText(1023, 768, false), ConfigText(1024, 767, false),
                                 "<Config><Main resX=\"1e300\" resY=\"1e300\" FullScreen=\"false\"/></Config>",
                                 ConfigText(-1024, -768, false)};
    for (const std::string& text : texts) {
        TempProfile::Write(GameXml(profile), text);
        ST_GAME game;
        game.systemRes = {1920, 1080};
        game.window.desktop = {1920, 1080};
        CaptureStdout out;
        ASSERT_EQ(game.Init(kCompany, kProduct), 0);
        EXPECT_NE(out.Take().find("game.xml refused"), std::string::npos) << text;
        EXPECT_EQ(game.resX, 1024) << text;
        EXPECT_EQ(game.resY, 768) << text;
        EXPECT_TRUE(game.isFullScreen) << text;
        EXPECT_EQ(game.GetScreenWidth(), 1920) << text;
    }
    TempProfile::Write(GameXml(profile), ConfigText(1024, 768, false));
    ST_GAME game;
    CaptureStdout quiet;
    ASSERT_EQ(game.Init(kCompany, kProduct), 0);
    EXPECT_FALSE(game.isFullScreen) << "the smallest screen itself is fine";
}

// Where game.xml cannot be written the defaults just made are what the game
// runs with, and the trace says that the settings will not be kept.
TEST_F(GameTest, AnUnwritableDataFolderStartsWithTheDefaults)
{
    const std::filesystem::path notAFolder = profile.Root() / "file";
    TempProfile::Write(notAFolder, "x");
    const std::string longName(5000, 'p');
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::string product;
        const char* trace;
    } cases[] = {
        {"data folder a file", [&] { setenv("XDG_DATA_HOME", notAFolder.c_str(), 1); }, kProduct,
         "Settings will not be kept"},
        {"data folder under a file", [&] { setenv("XDG_DATA_HOME", (notAFolder / "deeper").c_str(), 1); }, kProduct,
         "Settings will not be kept"},
        {"game.xml a folder", [&] { std::filesystem::create_directories(GameXml(profile)); }, kProduct,
         "game.xml not readable"},
        {"product name too long", [] {}, longName, "Settings will not be kept"},
    };
    for (const Case& c : cases) {
        c.arrange();
        PugiAllocations allocations;
        ST_GAME game;
        CaptureStdout out;
        ASSERT_EQ(game.Init(kCompany, c.product.c_str()), 0);
        const std::string trace = out.Take();
        EXPECT_NE(trace.find(c.trace), std::string::npos) << c.what << "\n" << trace;
        EXPECT_EQ(game.resX, 1024) << c.what;
        EXPECT_EQ(game.resY, 768) << c.what;
        EXPECT_TRUE(game.isFullScreen) << c.what;
        EXPECT_EQ(game.GetScreenWidth(), game.systemRes.x) << c.what;
        EXPECT_GT(game.middle.x, 0) << c.what;
        EXPECT_LT(allocations.Largest(), size_t{1} << 20) << c.what;
        setenv("XDG_DATA_HOME", profile.Root().c_str(), 1);
    }
}

TEST_F(GameTest, CreateConfigMirrorsAChoiceWithoutApplyingIt)
{
    ST_GAME game;
    game.companyName = kCompany;
    game.productName = kProduct;
    game.support1024 = true;
    game.CreateConfig(1440, 900, false, true);
    EXPECT_EQ(game.screenRes, 1296000);
    EXPECT_EQ(game.resX, 1440);
    EXPECT_EQ(TempProfile::Read(GameXml(profile)),
              "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<Config>\n<Main resX=\"1440\" resY=\"900\" "
              "support1024=\"true\" FullScreen=\"false\" Log=\"true\" />\n</Config>\n");
    EXPECT_FALSE(game.isFullScreen);
    EXPECT_EQ(game.GetWindow(), nullptr) << "no window was made";
}

TEST_F(GameTest, RenderPacingFollowsTheClampedClock)
{
    FakeClock clock(1000);
    ST_GAME game;
    StartWindowed(game, 320, 240);
    game.SetUpd(&Seen::Update);
    game.SetRnd(&Seen::Render);

    clock.Advance(5);
    game.Update();
    game.Render();
    EXPECT_TRUE(Seen::renderDt.empty()) << "0.45 of a frame is not drawn";

    clock.Advance(500);  // a stall
    game.Update();
    EXPECT_FLOAT_EQ(Seen::updateDt.back(), 0.18f);
    game.Render();
    ASSERT_EQ(Seen::renderDt.size(), 1u);
    EXPECT_NEAR(Seen::renderDt[0], 0.185f, 1e-6) << "the sum of the clamped deltas";
    EXPECT_NEAR(game.frameAccum, 0.45f + 16.2f - 1.0f, 1e-4);

    // The surplus is drawn one frame per iteration.
    clock.Advance(1);
    game.Update();
    game.Render();
    ASSERT_EQ(Seen::renderDt.size(), 2u);
    EXPECT_NEAR(Seen::renderDt[1], 0.001f, 1e-6);
}

TEST_F(GameTest, CapsDrawingAtNinetyFramesPerSecond)
{
    FakeClock clock(0);
    ST_GAME game;
    StartWindowed(game, 320, 240);
    game.SetRnd(&Seen::Render);
    for (int i = 0; i < 1000; ++i) {  // one second in 1 ms iterations
        clock.Advance(1);
        game.Update();
        game.Render();
    }
    EXPECT_NEAR(static_cast<int>(Seen::renderDt.size()), 90, 1);
}

TEST_F(GameTest, RunEndsWithTheExitCodeAfterAClose)
{
    ST_GAME game;
    StartWindowed(game, 320, 240);
    game.SetUpd(&Seen::Update);
    for (Uint8 closing : {Uint8(0), Uint8(SDL_WINDOWEVENT_CLOSE)}) {
        Seen::updateDt.clear();
        PushEvent(closing == 0 ? SDL_QUIT : SDL_WINDOWEVENT, closing);
        EXPECT_EQ(game.Run(), -100500);
        EXPECT_EQ(Seen::updateDt.size(), 1u) << "the iteration that saw the close was the last";
    }
}

namespace {

// A loader that finishes a little later, and an update that ends the game.
struct Handover {
    static inline std::atomic<bool> loaderDone{false};
    static inline bool updateSawLoaderDone = false;
    static void Loader(void*)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::lock_guard lock(cs);
        loaderDone = true;
        QAL::GetGame()->loadingStage = 0;
    }
    static int Update()
    {
        updateSawLoaderDone = loaderDone;
        QAL::GetGame()->Off();
        return 0;
    }
};

} // namespace

TEST_F(GameTest, LoaderThreadRunsBeforeTheGameLoop)
{
    TempProfile::Write(GameXml(profile), ConfigText(320, 240, false));
    ST_GAME game;
    game.minWindow = {1, 1};
    QAL::ST_GAME::Bind(&game);
    game.SetIni(&Handover::Loader);
    game.SetUpd(&Handover::Update);
    ASSERT_EQ(game.Init(kCompany, kProduct), 0);
    EXPECT_EQ(game.loadingStage, 2);
    EXPECT_EQ(game.Run(), -100500);
    EXPECT_TRUE(Handover::updateSawLoaderDone);
}

TEST_F(GameTest, FocusLossPausesEvenTheLoadingScreen)
{
    struct Screen : JST::ST {
        int updates = 0;
        int Update(int, float) override { return ++updates; }
        int Render(int) override { return 1; }
    } screen;
    ST_GAME game;
    StartWindowed(game, 320, 240);
    game.SetKillFocusFunc(&Seen::KillFocus);
    game.SetSetFocusFunc(&Seen::SetFocus);
    game.SetLoadingScreen(&screen);
    game.loadingStage = 2;

    PushEvent(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
    std::thread closer([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        PushEvent(SDL_QUIT);
    });
    EXPECT_EQ(game.Run(), -100500);
    closer.join();
    EXPECT_EQ(screen.updates, 1) << "frozen from the focus loss on";
    EXPECT_EQ(game.paused, 1);
    EXPECT_EQ(Seen::focusLost, 1);

    game.SetState(QAL::JENUM::GAMESTATE_ACTIVE);
    EXPECT_EQ(game.paused, 0);
    EXPECT_EQ(Seen::focusGained, 1);
    game.SetState(7);
    EXPECT_EQ(game.paused, 0);
    EXPECT_EQ(Seen::focusLost + Seen::focusGained, 2) << "unknown states do nothing";
}

// A loading screen that looks the same is not drawn again: only a new one,
// one that says it changed, or an exposed window costs a frame.
TEST_F(GameTest, TheLoadingScreenIsDrawnOnlyWhenItChanged)
{
    struct Screen : JST::ST {
        int changed = 0;
        int renders = 0;
        int Update(int, float) override { return changed; }
        int Render(int) override { return ++renders; }
    } screen;
    ST_GAME game;
    StartWindowed(game, 64, 48);
    game.SetLoadingScreen(&screen);
    game.loadingStage = 2;
    game.PumpMessages();  // whatever showing the window brought
    std::vector<uint32_t> frame;
    game.gfx.CaptureFrames(&frame);
    const struct {
        int changed;
        bool exposed;
        int renders;
        const char* why;
    } steps[] = {
        {0, false, 1, "a new screen is drawn once"},
        {0, false, 1, "unchanged"},
        {1, false, 2, "changed"},
        {0, false, 2, "unchanged again"},
        {0, true, 3, "the window lost its pixels"},
        {0, false, 3, "drawn back already"},
    };
    for (const auto& step : steps) {
        screen.changed = step.changed;
        if (step.exposed)
            PushEvent(SDL_WINDOWEVENT, SDL_WINDOWEVENT_EXPOSED);
        game.PumpMessages();
        frame.clear();
        const int before = screen.renders;
        game.Loading(1);
        EXPECT_EQ(screen.renders, step.renders) << step.why;
        EXPECT_EQ(!frame.empty(), screen.renders > before) << step.why << ": a frame is presented when drawn";
    }
    game.gfx.CaptureFrames(nullptr);
    game.loadingStage = 0;
}

namespace {

// Ends the game once a tenth of a second of real time has passed.
struct TenthOfASecond {
    static inline std::chrono::steady_clock::time_point end;
    static inline int iterations = 0;
    static void Start()
    {
        iterations = 0;
        end = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
    }
    static void Count()
    {
        ++iterations;
        if (std::chrono::steady_clock::now() >= end)
            QAL::GetGame()->Off();
    }
    static int Update()
    {
        Count();
        // Something on screen moves all the time.
        QAL::GetGame()->RequestFrame();
        return 0;
    }
};

} // namespace

// A moving screen costs one iteration per frame at most: the loop sleeps
// until the next frame is due instead of spinning (the same while loading).
TEST_F(GameTest, TheLoopSleepsBetweenFrames)
{
    struct Screen : JST::ST {
        int Update(int, float) override
        {
            TenthOfASecond::Count();
            return 0;
        }
        int Render(int) override { return 1; }
    } screen;
    for (bool loadingScreen : {false, true}) {
        ST_GAME game;
        StartWindowed(game, 64, 48);
        game.SetUpd(&TenthOfASecond::Update);
        if (loadingScreen) {
            game.SetLoadingScreen(&screen);
            game.loadingStage = 2;
        }
        TenthOfASecond::Start();
        EXPECT_EQ(game.Run(), -100500);
        // 9 frames are due in 0.1 s, and window events may wake it a few
        // times more; a spinning loop makes thousands.
        EXPECT_LE(TenthOfASecond::iterations, 15) << (loadingScreen ? "loading" : "running");
        EXPECT_GE(TenthOfASecond::iterations, 1);
    }
}

// Nothing asked for, nothing run: the loop waits for input or a due time.
TEST_F(GameTest, AStillLoopRunsNoFrameUntilInputOrADueTime)
{
    FakeClock clock(1000);
    ST_GAME game;
    StartStepped(game);
    const auto step = Stepper(clock, game);
    step(20);
    EXPECT_EQ(Seen::updateDt.size(), 1u) << "the first frame is always drawn";
    EXPECT_EQ(game.framesDrawn, 1);
    EXPECT_TRUE(game.WouldWait());
    for (int i = 0; i < 10; ++i)
        step(20);
    EXPECT_EQ(Seen::updateDt.size(), 1u);
    EXPECT_EQ(game.framesDrawn, 1);

    PushEvent(SDL_USEREVENT);
    game.PumpMessages();
    EXPECT_FALSE(game.WouldWait()) << "any event brings the next frame";
    step(1);
    EXPECT_EQ(game.framesDrawn, 2) << "drawn at once, however little time passed";

    // A frame asked for by an update brings exactly one more frame.
    Seen::ask = [&] { game.RequestFrame(); Seen::ask = {}; };
    PushEvent(SDL_USEREVENT);
    game.PumpMessages();
    step(20);
    step(20);
    step(20);
    EXPECT_EQ(game.framesDrawn, 4);

    // A due time: the earliest of those asked for wakes the loop.
    Seen::ask = [&] {
        game.RequestFrameAt(game.GetCurTime() + 800);
        game.RequestFrameAt(game.GetCurTime() + 500);
        Seen::ask = {};
    };
    PushEvent(SDL_USEREVENT);
    game.PumpMessages();
    step(20);
    uint32_t due = 0;
    ASSERT_TRUE(game.NextDeadline(due));
    EXPECT_EQ(due, game.GetCurTime() + 500);
    EXPECT_TRUE(game.WouldWait());
    const long drawn = game.framesDrawn;
    step(499);
    EXPECT_EQ(game.framesDrawn, drawn);
    clock.Advance(1);
    EXPECT_FALSE(game.WouldWait());
    game.Step();
    EXPECT_EQ(game.framesDrawn, drawn + 1);
    EXPECT_FALSE(game.NextDeadline(due)) << "asked once, due once";
    EXPECT_TRUE(game.WouldWait());
}

// The mode the game is already in, applied again in an update (the
// preferences on the first frame), changes nothing on screen: no second
// frame. Another mode is drawn again.
TEST_F(GameTest, OnlyAChangedModeBringsAnotherFrame)
{
    FakeClock clock(1000);
    ST_GAME game;
    StartStepped(game);
    const auto step = Stepper(clock, game);
    Seen::ask = [&] {
        game.ChangeResolution(64, 48, false);
        Seen::ask = {};
    };
    step(20);
    ASSERT_EQ(game.framesDrawn, 1);
    for (int i = 0; i < 5; ++i)
        step(20);
    EXPECT_EQ(game.framesDrawn, 1) << "the same mode again";
    EXPECT_TRUE(game.WouldWait());

    Seen::ask = [&] {
        game.ChangeResolution(80, 60, false);
        Seen::ask = {};
    };
    PushEvent(SDL_USEREVENT);
    game.PumpMessages();
    step(20);
    ASSERT_EQ(game.framesDrawn, 2);
    EXPECT_FALSE(game.WouldWait()) << "a new mode is drawn again";
    step(20);
    EXPECT_EQ(game.framesDrawn, 3);
}

// A one-off change made in an update is shown by that frame's drawing: no
// second frame. Made between frames it brings the next one.
TEST_F(GameTest, AChangeInAnUpdateIsShownByThatFrameAlone)
{
    FakeClock clock(1000);
    ST_GAME game;
    StartStepped(game);
    const auto step = Stepper(clock, game);
    Seen::ask = [&] {
        game.RequestFrameForChange();
        Seen::ask = {};
    };
    step(20);
    ASSERT_EQ(game.framesDrawn, 1);
    EXPECT_TRUE(game.WouldWait());
    step(20);
    EXPECT_EQ(game.framesDrawn, 1);

    game.RequestFrameForChange();
    EXPECT_FALSE(game.WouldWait()) << "made between frames";
    step(20);
    EXPECT_EQ(game.framesDrawn, 2);
    EXPECT_TRUE(game.WouldWait());
}

// Ten minutes of waiting reach the clocks of real time in the next update;
// animations move by one frame at most, and a pause after the wait keeps the
// wait but not the pause.
TEST_F(GameTest, TimeWaitedReachesClocksButNotAnimations)
{
    FakeClock clock(1000);
    ST_GAME game;
    StartStepped(game);
    clock.Advance(20);
    game.Step();
    for (int i = 0; i < 10; ++i) {
        clock.Advance(60000);
        game.Step();
    }
    PushEvent(SDL_USEREVENT);
    game.PumpMessages();
    clock.Advance(5);
    game.Step();
    ASSERT_EQ(Seen::updateDt.size(), 2u);
    EXPECT_NEAR(Seen::updateDt[1], 1.0f / 90.0f, 1e-6);
    EXPECT_NEAR(Seen::clockDt[1], 600.005f, 1e-3);
    EXPECT_EQ(Seen::renderDt.size(), 2u) << "the waking frame is drawn at once";

    clock.Advance(20);
    game.Step();
    EXPECT_EQ(Seen::updateDt.size(), 2u) << "then frames stop, as nothing asks";

    clock.Advance(5000);
    game.Step();
    game.SetState(QAL::JENUM::GAMESTATE_INACTIVE);
    for (int i = 0; i < 10; ++i) {
        clock.Advance(10000);
        game.Step();
    }
    game.SetState(QAL::JENUM::GAMESTATE_ACTIVE);
    game.Step();
    ASSERT_EQ(Seen::updateDt.size(), 3u);
    EXPECT_NEAR(Seen::updateDt[2], 0.18f, 1e-6) << "a pause ends as it always did";
    EXPECT_NEAR(Seen::clockDt[2], 5.02f + 0.18f, 1e-3) << "the wait before it still counts";
}

// With pacing the still loop sleeps in the platform's wait, and the event
// that ends the wait is handled in the very next iteration.
TEST_F(GameTest, AStillLoopSleepsUntilAnEventWakesIt)
{
    ST_GAME game;
    StartWindowed(game, 64, 48);
    static std::atomic<int> updates{0};
    updates = 0;
    static std::atomic<int> updatesAtPush{-1};
    updatesAtPush = -1;
    game.SetUpd([] {
        if (++updates > 50)
            QAL::GetGame()->Off();  // a loop that never waits ends the test
        return 0;
    });
    std::thread waker([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        updatesAtPush = updates.load();
        PushEvent(SDL_USEREVENT);
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        PushEvent(SDL_QUIT);
    });
    EXPECT_EQ(game.Run(), -100500);
    waker.join();
    // The first frame, and those of the window's own events at its start.
    EXPECT_LE(updatesAtPush.load(), 6);
    EXPECT_GE(updatesAtPush.load(), 1);
    EXPECT_GT(updates.load(), updatesAtPush.load()) << "the event woke it";
    EXPECT_LE(updates.load(), updatesAtPush.load() + 3);
}

TEST_F(GameTest, ClearColourReachesTheScreen)
{
    TempProfile::Write(GameXml(profile), ConfigText(64, 48, false));
    ST_GAME game;
    game.minWindow = {1, 1};
    game.SetClearColor(static_cast<int>(0xFF2E4577u));
    ASSERT_EQ(game.Init(kCompany, kProduct), 0);
    std::vector<uint32_t> frame;
    game.gfx.CaptureFrames(&frame);
    game.frameAccum = 1.0f;
    game.Render();
    ASSERT_EQ(frame.size(), 64u * 48u);
    EXPECT_EQ(frame[0], 0xFF2E4577u);
    EXPECT_EQ(frame.back(), 0xFF2E4577u);
}

TEST_F(GameTest, ProfileFoldersAndLongNames)
{
    ST_GAME game;
    game.companyName = "Co";
    game.productName = "Game";
    const std::string root = profile.Root().string();
    EXPECT_EQ(std::string(game.GetProfileDirg()), root + "/Co/");
    EXPECT_EQ(std::string(game.GetGameProfileDirg()), root + "/Co/Game/");

    const std::string longName(40, 'x');
    game.SetGameName((longName + "ЖЖЖЖЖЖЖЖЖЖЖЖ").c_str());  // 64 bytes
    EXPECT_EQ(std::string(game.gameName), longName + "ЖЖЖЖЖЖЖЖЖ") << "cut before a broken letter";
}

TEST(ST_GAME, EditionFilesMustStayInTheGameFolder)
{
    const struct {
        const char* name;
        bool inside;
    } cases[] = {{"site.url", true},  {"docs/manual.pdf", true}, {"..hidden", true}, {"", false},
                 {"/bin/sh", false},  {"../x", false},           {"a/../../x", false}, {"a/..", false}};
    for (const auto& c : cases)
        EXPECT_EQ(ST_GAME::IsInsideWorkDir(c.name), c.inside) << c.name;
}
