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

TEST(ST_A, MusicStreamsFromItsOwnCopyOfTheBlock)
{
    ST_SS loader;
    ASSERT_TRUE(loader.enabled);
    std::string wav = SilentWav(22050);
    ST_A* track = loader.GetMusic(wav.data(), static_cast<unsigned>(wav.size()));
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(loader.last, track);
    EXPECT_EQ(track->chunk, nullptr);
    EXPECT_TRUE(track->Loaded());
    wav.assign(wav.size(), 'x');  // the caller's block may go

    track->setRepeat(true);
    track->setVolume(0.25f);
    EXPECT_EQ(track->Volume(), 32);
    track->Render(0);
    EXPECT_TRUE(track->OwnsMusic());
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(Mix_VolumeMusic(-1), 32) << "the track's volume is the stream's";
    track->Pause();
    EXPECT_EQ(Mix_PausedMusic(), 1);
    track->Resume();
    EXPECT_EQ(Mix_PausedMusic(), 0);
    delete track;
    EXPECT_EQ(Mix_PlayingMusic(), 0) << "a track halts its stream when it goes";

    const char junk[] = "not a sound";
    EXPECT_EQ(loader.GetMusic(junk, sizeof junk), nullptr);
    EXPECT_EQ(loader.GetMusic("no-such-file.ogg"), nullptr);
}

// The mixer has one music stream: the track started last owns it, and the
// other track's operations leave it alone (a puzzle closing starts the menu
// music, then stops the puzzle music).
TEST(ST_A, TheTrackStartedLastOwnsTheStream)
{
    ST_SS loader;
    ASSERT_TRUE(loader.enabled);
    const std::string wav = SilentWav(22050);
    ST_A* menu = loader.GetMusic(wav.data(), static_cast<unsigned>(wav.size()));
    ST_A* puzzle = loader.GetMusic(wav.data(), static_cast<unsigned>(wav.size()));
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(puzzle, nullptr);
    for (ST_A* t : {menu, puzzle})
        t->setRepeat(true);
    menu->setVolume(0.5f);
    puzzle->setVolume(1.0f);

    puzzle->Render(0);
    menu->Render(0);
    puzzle->Stop();
    EXPECT_TRUE(menu->OwnsMusic());
    EXPECT_EQ(Mix_PlayingMusic(), 1) << "stopping the other track keeps the stream";
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);
    puzzle->setVolume(0.0f);
    EXPECT_EQ(Mix_VolumeMusic(-1), 64) << "only the owner sets the stream's volume";
    puzzle->Pause();
    EXPECT_EQ(Mix_PausedMusic(), 0);
    menu->Stop();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_FALSE(menu->OwnsMusic());
    delete menu;
    delete puzzle;
}

// As an effect without a channel, a track that never played addresses every
// channel: losing the focus before the first puzzle pauses every effect.
TEST(ST_A, ATrackThatNeverPlayedPausesEveryChannel)
{
    ST_SS loader;
    ASSERT_TRUE(loader.enabled);
    const std::string wav = SilentWav(22050);
    ST_A* effect = loader.GetSound(wav.data(), static_cast<unsigned>(wav.size()));
    ST_A* track = loader.GetMusic(wav.data(), static_cast<unsigned>(wav.size()));
    ASSERT_NE(effect, nullptr);
    ASSERT_NE(track, nullptr);
    effect->Render(0);
    ASSERT_GE(effect->channel, 0);
    SDL_Delay(2);  // a pause is marked with the clock, which reads 0 at first
    track->Pause();
    EXPECT_EQ(Mix_Paused(effect->channel), 1);
    track->Resume();
    EXPECT_EQ(Mix_Paused(effect->channel), 0);
    track->Stop();
    EXPECT_EQ(Mix_Playing(-1), 0);
    delete effect;
    delete track;
}
