#include "ST/sound/ST_A.h"

#include "ST/core/Trace.h"

namespace QAL {

ST_A::ST_A(const char* path)
{
    Decode(path != nullptr ? SDL_RWFromFile(path, "rb") : nullptr);
}

ST_A::ST_A(const char* data, unsigned size)
{
    Decode(data != nullptr ? SDL_RWFromConstMem(data, static_cast<int>(size)) : nullptr);
}

void ST_A::Decode(SDL_RWops* source)
{
    // Without an open device nothing can be decoded; the sound stays silent
    // rather than ending the program.
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) == 0) {
        Trace("))))))))))))))))((((((((((((((((((((((((((");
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
}

void ST_A::Render(int)
{
    if (chunk == nullptr)
        return;
    if (multiStream) {
        Mix_PlayChannel(-1, chunk, loops);
        playedMulti = true;
        return;
    }
    if (playedMulti)
        return;
    channel = Mix_PlayChannel(-1, chunk, loops);
}

void ST_A::Stop()
{
    if (chunk != nullptr)
        Mix_HaltChannel(channel);
}

void ST_A::Pause()
{
    if (chunk != nullptr)
        Mix_Pause(channel);
}

void ST_A::Resume()
{
    if (chunk != nullptr)
        Mix_Resume(channel);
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
    if (chunk != nullptr)
        Mix_VolumeChunk(chunk, static_cast<int>(v * 128.0f));
}

} // namespace QAL
