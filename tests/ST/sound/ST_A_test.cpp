#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include <SDL.h>

#include "TempDir.h"
#include "WavFile.h"
#include "ST/sound/ST_SS.h"

using QAL::ST_A;
using QAL::ST_SS;

TEST(ST_A, VolumeIsTruncatedToTheMixerScale)
{
    ST_SS loader;
    ASSERT_TRUE(loader.enabled) << "the dummy audio driver opens";
    const std::string wav = SilentWav(100);
    ST_A* sound = loader.GetSound(wav.data(), static_cast<unsigned>(wav.size()));
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(loader.last, sound);
    for (auto [v, expected] : {std::pair{0.5f, 64}, {0.999f, 127}, {1.0f, 128}, {0.0f, 0}}) {
        sound->setVolume(v);
        EXPECT_EQ(Mix_VolumeChunk(sound->chunk, -1), expected) << v;
    }
    delete sound;
}

TEST(ST_A, MultiStreamPlaysOverlapAndSingleStreamIsThenRefused)
{
    ST_SS loader;
    ASSERT_TRUE(loader.enabled);
    const std::string wav = SilentWav(22050);  // one second
    ST_A* sound = loader.GetSound(wav.data(), static_cast<unsigned>(wav.size()));
    ASSERT_NE(sound, nullptr);
    sound->setMultistriam(true);
    for (int i = 0; i < 3; ++i)
        sound->Render(0);
    EXPECT_EQ(Mix_Playing(-1), 3);
    EXPECT_EQ(sound->channel, -1) << "multi-stream plays are not remembered";

    sound->setMultistriam(false);
    sound->Render(0);
    EXPECT_EQ(Mix_Playing(-1), 3) << "once played multi-stream, single plays do nothing";
    Mix_HaltChannel(-1);
    delete sound;
}

TEST(ST_A, SingleStreamRemembersItsChannel)
{
    ST_SS loader;
    ASSERT_TRUE(loader.enabled);
    const std::string wav = SilentWav(22050);
    ST_A* music = loader.GetSound(wav.data(), static_cast<unsigned>(wav.size()));
    ASSERT_NE(music, nullptr);
    music->setRepeat(true);
    EXPECT_EQ(music->loops, -1);
    music->Render(0);
    ASSERT_GE(music->channel, 0);
    // The mixer marks a pause with the clock's time, which reads 0 during
    // the first millisecond after start-up.
    SDL_Delay(2);
    music->Pause();
    EXPECT_EQ(Mix_Paused(music->channel), 1);
    music->Resume();
    EXPECT_EQ(Mix_Paused(music->channel), 0);
    music->Stop();
    EXPECT_EQ(Mix_Playing(music->channel), 0);
    delete music;
}

TEST(ST_A, SilentSoundsDoNothing)
{
    ST_SS loader;
    EXPECT_EQ(loader.GetSound("no-such-file.ogg"), nullptr);
    const char junk[] = "not a sound";
    EXPECT_EQ(loader.GetSound(junk, sizeof junk), nullptr);

    ST_A silent;
    silent.Render(0);
    silent.Pause();
    silent.Resume();
    silent.Stop();
    silent.setVolume(0.3f);
    EXPECT_EQ(silent.chunk, nullptr);
}

TEST(ST_A, NothingDecodesWithoutAnOpenDevice)
{
    const std::string wav = SilentWav(10);
    ST_A sound(wav.data(), static_cast<unsigned>(wav.size()));
    EXPECT_EQ(sound.chunk, nullptr) << "and the process goes on";
}
