#pragma once
// One sound, decoded whole into memory and played on the mixer's channels.
// A sound without a chunk is silent: every operation on it does nothing.
#include <SDL_mixer.h>

namespace QAL {

class ST_A {
public:
    Mix_Chunk* chunk = nullptr;  // null when decoding failed
    bool multiStream = false;    // each play is independent; its channel is not kept
    bool playedMulti = false;    // once played multi-stream, single plays are refused
    int loops = 0;               // 0 once, -1 for ever
    int channel = -1;            // of the last single play; -1 addresses every channel

    // A silent sound, standing in for one that could not be loaded.
    ST_A() = default;
    explicit ST_A(const char* path);
    // Decodes the block at once; the sound does not keep it.
    ST_A(const char* data, unsigned size);
    ~ST_A();
    ST_A(const ST_A&) = delete;
    ST_A& operator=(const ST_A&) = delete;

    void Render(int);
    void Stop();
    void Pause();
    void Resume();
    void setRepeat(bool repeat);
    void setMultistriam(bool multi);
    // v in 0..1, truncated to the mixer's 0..128; applies to every instance.
    void setVolume(float v);

private:
    void Decode(SDL_RWops* source);
};

} // namespace QAL
