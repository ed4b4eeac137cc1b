#include "ST/sound/ST_A.h"

#include <algorithm>
#include <utility>

#include "ST/core/Trace.h"
#include "ST/files/RegularFile.h"

namespace QAL {

std::atomic<ST_A*> ST_A::current{nullptr};

namespace {

// Without an open device nothing can be decoded; the sound stays silent
// rather than ending the program.
bool DeviceOpen()
{
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) != 0)
        return true;
    Trace("))))))))))))))))((((((((((((((((((((((((((");
    return false;
}

} // namespace

ST_A::ST_A(const char* path)
{
    std::FILE* file = path != nullptr ? RegularFile::Open(path) : nullptr;
    Decode(file != nullptr ? SDL_RWFromFP(file, SDL_TRUE) : nullptr);
}

ST_A::ST_A(const char* data, unsigned size)
{
    Decode(data != nullptr ? SDL_RWFromConstMem(data, static_cast<int>(size)) : nullptr);
}

ST_A::ST_A(std::vector<char> packed)
{
    if (!DeviceOpen() || packed.empty())
        return;
    bytes = std::move(packed);
    music = Mix_LoadMUS_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (music == nullptr)
        bytes.clear();
}

void ST_A::Decode(SDL_RWops* source)
{
    if (!DeviceOpen()) {
        if (source != nullptr)
            SDL_RWclose(source);
        return;
    }
    if (source != nullptr)
        chunk = Mix_LoadWAV_RW(source, 1);
}

ST_A::~ST_A()
{
    if (chunk != nullptr)
        Mix_FreeChunk(chunk);
    if (music == nullptr)
        return;
    ST_A* self = this;
    current.compare_exchange_strong(self, nullptr);
    // Halts the stream first when it is this track's.
    Mix_FreeMusic(music);
}

int ST_A::Volume() const
{
    if (chunk != nullptr)
        return Mix_VolumeChunk(chunk, -1);
    return music != nullptr ? musicVolume : 0;
}

void ST_A::Render(int)
{
    if (music != nullptr)
        PlayStream();
    else if (chunk != nullptr)
        Play();
}

void ST_A::Play()
{
    if (multiStream) {
        Mix_PlayChannel(-1, chunk, loops);
        playedMulti = true;
        return;
    }
    if (playedMulti)
        return;
    channel = Mix_PlayChannel(-1, chunk, loops);
}

void ST_A::PlayStream()
{
    if (Mix_PlayMusic(music, loops) != 0)
        return;
    Mix_VolumeMusic(musicVolume);
    current = this;
    streamed = true;
}

void ST_A::Stop()
{
    if (chunk != nullptr) {
        Mix_HaltChannel(channel);
    } else if (OwnsMusic()) {
        Mix_HaltMusic();
        current = nullptr;
    } else if (AddressesAllChannels()) {
        Mix_HaltChannel(-1);
    }
}

void ST_A::Pause()
{
    if (chunk != nullptr)
        Mix_Pause(channel);
    else if (OwnsMusic())
        Mix_PauseMusic();
    else if (AddressesAllChannels())
        Mix_Pause(-1);
}

void ST_A::Resume()
{
    if (chunk != nullptr)
        Mix_Resume(channel);
    else if (OwnsMusic())
        Mix_ResumeMusic();
    else if (AddressesAllChannels())
        Mix_Resume(-1);
}

void ST_A::setRepeat(bool repeat)
{
    loops = repeat ? -1 : 0;
}

void ST_A::setMultistriam(bool multi)
{
    multiStream = multi;
}

void ST_A::setVolume(float v)
{
    const int volume = static_cast<int>(v * 128.0f);
    if (chunk != nullptr) {
        Mix_VolumeChunk(chunk, volume);
    } else if (music != nullptr && volume >= 0) {
        musicVolume = std::min(volume, MIX_MAX_VOLUME);
        if (OwnsMusic())
            Mix_VolumeMusic(volume);
    }
}

} // namespace QAL
