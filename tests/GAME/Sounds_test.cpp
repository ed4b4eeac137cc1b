#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <SDL_mixer.h>

#include "CaptureStdout.h"
#include "TempDir.h"
#include "WavFile.h"
#include "TestPack.h"
#include "GAME/Sounds.h"
#include "ST/app/Globals.h"
#include "ST/app/ST_GAME.h"
#include "ST/files/LoadConfig.h"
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
        LoadConfig();
        QAL::ST_GAME::Bind(&game);
        progressSeen.clear();
    }
    void TearDown() override { QAL::ST_GAME::Bind(nullptr); }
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
        EXPECT_EQ(s->chunk, nullptr);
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
    std::filesystem::create_directories("DATA");
    const std::string wav = SilentWav(2000);
    ASSERT_TRUE(WritePack("DATA/music", {{"game_01.ogg", wav, C_PAS_MUSIC},
                                         {"game_02.ogg", wav, C_PAS_MUSIC},
                                         {"button_press.ogg", wav, C_PAS_MUSIC},
                                         {"puzzle_selection.ogg", wav, C_PAS_MUSIC}}));
    CaptureStdout out;
    GAME::LoadSounds(nullptr);
    const std::string traced = out.Take();
    EXPECT_EQ(traced.find("DATA/music/game_01.ogg not load"), std::string::npos);
    EXPECT_NE(traced.find("DATA/music/tools_off.ogg not load"), std::string::npos);
    ASSERT_NE(eButton->chunk, nullptr);
    EXPECT_EQ(eButton->loops, 0);
    EXPECT_FALSE(eButton->multiStream);
    EXPECT_TRUE(ePuzzleSelection->multiStream);
    for (QAL::ST_A* music : {eBack1, eBack2}) {
        ASSERT_NE(music->chunk, nullptr);
        EXPECT_EQ(music->loops, -1);
        EXPECT_EQ(Mix_VolumeChunk(music->chunk, -1), 0);
    }
    ASSERT_GE(eBack1->channel, 0) << "the menu music starts at once";
    EXPECT_EQ(Mix_Playing(eBack1->channel), 1);
    EXPECT_EQ(eBack2->channel, -1);

    GAME::SetVolume(0.5f);
    GAME::SetVolumeMelody(0.25f);
    EXPECT_EQ(Mix_VolumeChunk(eButton->chunk, -1), 64);
    EXPECT_EQ(Mix_VolumeChunk(eBack1->chunk, -1), 32);
    Mix_HaltChannel(-1);
}
