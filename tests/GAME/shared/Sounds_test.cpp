#include <gtest/gtest.h>

#include <filesystem>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <SDL_mixer.h>

#include "BakedData.h"
#include "CaptureStdout.h"
#include "GAME/context/CONTEXT.h"
#include "TempDir.h"
#include "WavFile.h"
#include "TestPack.h"
#include "GAME/app/FrameCallbacks.h"
#include "GAME/shared/Sounds.h"
#include "ST/app/Globals.h"
#include "ST/app/ST_GAME.h"
#include "ST/files/PackPasswords.h"
#include "ST/files/iFile.h"

namespace {

std::vector<int> progressSeen;
void RecordProgress(int p) { progressSeen.push_back(p); }

class SoundsTest : public ::testing::Test {
protected:
    TempDir dir;
    QAL::ST_GAME game;
    void SetUp() override
    {
        CaptureStdout quiet;
        GAME::LoadConfig(GAME::Ctx());
        QAL::ST_GAME::Bind(&game);
        progressSeen.clear();
    }
    void TearDown() override { QAL::ST_GAME::Bind(nullptr); }
    // A music pack with both tracks and two effects; the rest missing.
    static bool WriteSomeMusic()
    {
        std::filesystem::create_directories("DATA");
        const std::string wav = SilentWav(2000);
        return WritePack("DATA/music", {{"game_01.ogg", wav, C_PAS_MUSIC},
                                        {"game_02.ogg", wav, C_PAS_MUSIC},
                                        {"button_press.ogg", wav, C_PAS_MUSIC},
                                        {"puzzle_selection.ogg", wav, C_PAS_MUSIC}});
    }
};

} // namespace

TEST_F(SoundsTest, MissingMusicPackLeavesEverySoundSilent)
{
    CaptureStdout out;
    GAME::LoadSounds(&RecordProgress);
    const std::string traced = out.Take();
    int notLoaded = 0;
    for (size_t at = traced.find(" not load\n"); at != std::string::npos; at = traced.find(" not load\n", at + 1))
        ++notLoaded;
    EXPECT_EQ(notLoaded, 27);
    EXPECT_NE(traced.find("DATA/music/game_01.ogg not load\n"), std::string::npos);
    EXPECT_NE(traced.find("ZipSound error open sound"), std::string::npos);
    for (QAL::ST_A* s : {eBack1, eButton, eBack2, ePuzzleSelection, eToolOff}) {
        ASSERT_NE(s, nullptr);
        EXPECT_FALSE(s->Loaded());
    }
    EXPECT_EQ(progressSeen, (std::vector<int>{38, 42, 54, 66, 79, 93}));
    // Everything the game does with them is harmless.
    eButton->Render(0);
    eBack2->Pause();
    GAME::SetVolume(0.5f);
    EXPECT_EQ(QAL::ifile.currentPack, nullptr) << "the pack is put back";
}

TEST_F(SoundsTest, SoundsComeFromTheMusicPackWithTheirSettings)
{
    ASSERT_TRUE(game.sound.enabled);
    ASSERT_TRUE(WriteSomeMusic());
    CaptureStdout out;
    GAME::LoadSounds(nullptr);
    const std::string traced = out.Take();
    EXPECT_EQ(traced.find("DATA/music/game_01.ogg not load"), std::string::npos);
    EXPECT_NE(traced.find("DATA/music/tools_off.ogg not load"), std::string::npos);
    EXPECT_TRUE(eBack1->Loaded());
    EXPECT_FALSE(eToolOff->Loaded()) << "a sound missing from the pack stays silent";
    ASSERT_NE(eButton->chunk, nullptr);
    EXPECT_EQ(eButton->loops, 0);
    EXPECT_FALSE(eButton->multiStream);
    EXPECT_TRUE(ePuzzleSelection->multiStream);
    for (QAL::ST_A* music : {eBack1, eBack2}) {
        ASSERT_NE(music->music, nullptr) << "the tracks are streamed";
        EXPECT_EQ(music->chunk, nullptr);
        EXPECT_EQ(music->loops, -1);
        EXPECT_EQ(music->Volume(), 0);
    }
    EXPECT_TRUE(eBack1->OwnsMusic()) << "the menu music starts at once";
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    EXPECT_FALSE(eBack2->OwnsMusic());

    GAME::SetVolume(0.5f);
    GAME::SetVolumeMelody(0.25f);
    EXPECT_EQ(Mix_VolumeChunk(eButton->chunk, -1), 64);
    EXPECT_EQ(eBack1->Volume(), 32);
    EXPECT_EQ(Mix_VolumeMusic(-1), 32) << "the playing track's volume is the stream's";
    Mix_HaltChannel(-1);
    eBack1->Stop();
}

namespace {

// The loader thread stops at one progress value until the main thread has
// lost the focus there.
struct FocusLossAt {
    static inline int percent = 0;
    static inline std::mutex lock;
    static inline std::condition_variable changed;
    static inline bool reached = false;
    static inline bool lost = false;

    static void Progress(int p)
    {
        if (p != percent)
            return;
        std::unique_lock hold(lock);
        reached = true;
        changed.notify_all();
        changed.wait(hold, [] { return lost; });
    }
    static void LoseFocusWhenReached()
    {
        std::unique_lock hold(lock);
        changed.wait(hold, [] { return reached; });
        KillFocus();
        lost = true;
        changed.notify_all();
    }
};

} // namespace

// The baked music pack, loaded as the loader thread loads it, while the
// window loses its focus at different moments of loading.
TEST_F(SoundsTest, FocusLostDuringLoadingLeavesTheMusicPaused)
{
    ASSERT_TRUE(std::filesystem::exists(BakedGameFolder() / "DATA")) << "the build bakes the game's data";
    std::filesystem::create_directory_symlink(BakedGameFolder() / "DATA", "DATA");
    ASSERT_TRUE(game.sound.enabled);
    // 0: before any sound exists; 38: the menu music plays; 66: both tracks
    // exist; 93: the last effect is made.
    for (int percent : {0, 38, 66, 93}) {
        FocusLossAt::percent = percent;
        FocusLossAt::reached = FocusLossAt::lost = false;
        if (percent == 0)
            KillFocus();
        std::thread loader([] { GAME::LoadSounds(&FocusLossAt::Progress); });
        if (percent != 0)
            FocusLossAt::LoseFocusWhenReached();
        loader.join();

        ASSERT_NE(eBack1->music, nullptr) << percent;
        EXPECT_TRUE(eBack1->OwnsMusic()) << percent;
        EXPECT_EQ(Mix_PausedMusic(), 1) << "focus lost at " << percent << "%";
        FocusG();
        EXPECT_EQ(Mix_PausedMusic(), 0) << percent;
        EXPECT_EQ(Mix_PlayingMusic(), 1) << percent;
    }
    eBack1->Stop();
}

// The loader decodes the sounds while a frame of the loading screen holds cs:
// decoding takes no lock and shows nothing; publishing then gives the same
// sounds, progress and music start as loading them in one step.
TEST_F(SoundsTest, DecodedFirstWhileCsIsHeldThenPublishedInOrder)
{
    ASSERT_TRUE(game.sound.enabled);
    ASSERT_TRUE(WriteSomeMusic());
    eBack1 = eButton = nullptr;
    CaptureStdout quiet;
    std::future<std::vector<QAL::ST_A*>> decoding;
    bool decodedUnderCs = false;
    {
        std::lock_guard frame(cs);
        decoding = std::async(std::launch::async, [] { return GAME::DecodeSounds(); });
        decodedUnderCs = decoding.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    }
    ASSERT_TRUE(decodedUnderCs) << "decoding waited for cs";
    const std::vector<QAL::ST_A*> decoded = decoding.get();
    ASSERT_EQ(decoded.size(), 27u);
    EXPECT_EQ(eBack1, nullptr) << "nothing is published while decoding";
    EXPECT_EQ(eButton, nullptr);
    EXPECT_EQ(Mix_PlayingMusic(), 0) << "the music starts only when published";
    ASSERT_NE(decoded[0]->music, nullptr);
    EXPECT_EQ(decoded[0]->loops, -1);

    GAME::PublishSounds(decoded, &RecordProgress);
    EXPECT_EQ(eBack1, decoded[0]);
    EXPECT_NE(eButton->chunk, nullptr);
    EXPECT_TRUE(ePuzzleSelection->multiStream);
    EXPECT_TRUE(eBack1->OwnsMusic());
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(progressSeen, (std::vector<int>{38, 42, 54, 66, 79, 93}));
    eBack1->Stop();

    // Fewer decoded than there are sounds, or a null one: silent stand-ins.
    GAME::PublishSounds({nullptr}, nullptr);
    for (QAL::ST_A* s : {eBack1, eButton, eToolOff}) {
        ASSERT_NE(s, nullptr);
        EXPECT_FALSE(s->Loaded());
    }
}
