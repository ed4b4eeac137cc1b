#pragma once
// One sound played on the mixer: an effect decoded whole into memory and
// played on the mixer's channels, or a music track streamed from its packed
// bytes, decoded while it plays on the mixer's one music stream.
// A sound without data is silent: every operation on it does nothing.
#include <atomic>
#include <vector>

#include <SDL_mixer.h>

namespace QAL {

class ST_A {
public:
    Mix_Chunk* chunk = nullptr;  // an effect; null when decoding failed or for a stream
    Mix_Music* music = nullptr;  // a streamed track; null for an effect
    bool multiStream = false;    // each play is independent; its channel is not kept
    bool playedMulti = false;    // once played multi-stream, single plays are refused
    int loops = 0;               // 0 once, -1 for ever
    int channel = -1;            // of the last single play; -1 addresses every channel

    // A silent sound, standing in for one that could not be loaded.
    ST_A() = default;
    explicit ST_A(const char* path);
    // Decodes the block at once; the sound does not keep it.
    ST_A(const char* data, unsigned size);
    // A streamed track; it keeps the packed bytes, which the stream reads
    // from for as long as the track lives.
    explicit ST_A(std::vector<char> packed);
    ~ST_A();
    ST_A(const ST_A&) = delete;
    ST_A& operator=(const ST_A&) = delete;

    bool Loaded() const { return chunk != nullptr || music != nullptr; }
    // True while this track owns the music stream (playing or paused).
    bool OwnsMusic() const { return music != nullptr && current == this; }
    // The volume on the mixer's 0..128 scale.
    int Volume() const;

    void Render(int);
    void Stop();
    void Pause();
    void Resume();
    void setRepeat(bool repeat);
    void setMultistriam(bool multi);
    // v in 0..1, truncated to the mixer's 0..128; applies to every instance.
    void setVolume(float v);

private:
    std::vector<char> bytes;  // what a stream decodes from
    int musicVolume = MIX_MAX_VOLUME;
    bool streamed = false;    // a stream that was started once

    // The mixer plays one stream at a time: the track that started it last.
    static std::atomic<ST_A*> current;

    void Decode(SDL_RWops* source);
    void Play();
    void PlayStream();
    // A track that never played addresses every channel, as an effect
    // without a channel does.
    bool AddressesAllChannels() const { return music != nullptr && !streamed; }
};

} // namespace QAL
