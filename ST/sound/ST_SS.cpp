#include "ST/sound/ST_SS.h"

#include <string>
#include <vector>

#include <SDL.h>

#include "ST/core/Trace.h"

namespace QAL {

ST_SS::ST_SS()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Trace(std::string("SOUND: no audio: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(frequency, format, channels, chunkSize) != 0) {
        Trace(std::string("SOUND: device not opened: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    enabled = true;
}

ST_SS::~ST_SS()
{
    if (!enabled)
        return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

ST_A* ST_SS::Keep(ST_A* sound)
{
    if (!sound->Loaded()) {
        delete sound;
        return nullptr;
    }
    last = sound;
    return sound;
}

ST_A* ST_SS::GetSound(const char* path)
{
    return enabled ? Keep(new ST_A(path)) : nullptr;
}

ST_A* ST_SS::GetSound(const char* data, unsigned size)
{
    return enabled ? Keep(new ST_A(data, size)) : nullptr;
}

ST_A* ST_SS::GetMusic(const char* path)
{
    if (!enabled || path == nullptr)
        return nullptr;
    size_t size = 0;
    char* data = static_cast<char*>(SDL_LoadFile(path, &size));
    if (data == nullptr)
        return nullptr;
    ST_A* track = Keep(new ST_A(std::vector<char>(data, data + size)));
    SDL_free(data);
    return track;
}

ST_A* ST_SS::GetMusic(const char* data, unsigned size)
{
    if (!enabled || data == nullptr)
        return nullptr;
    return Keep(new ST_A(std::vector<char>(data, data + size)));
}

} // namespace QAL
