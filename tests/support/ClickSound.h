#pragma once
// A short silent sound standing in for the button click (eButton) while it
// lives, so a test can tell whether a window played it. Needs an open mixer
// (the harness's application has one).
#include <memory>
#include <string>

#include <SDL_mixer.h>

#include "WavFile.h"
#include "GAME/shared/Sounds.h"

class ClickSound {
public:
    ClickSound() : previous(eButton)
    {
        const std::string wav = SilentWav(4000);
        sound = std::make_unique<QAL::ST_A>(wav.data(), static_cast<unsigned>(wav.size()));
        eButton = sound.get();
    }
    ~ClickSound() { eButton = previous; }
    ClickSound(const ClickSound&) = delete;
    ClickSound& operator=(const ClickSound&) = delete;

    bool Loaded() const { return sound->Loaded(); }
    // Played since construction or the last Forget.
    bool Played() const { return sound->channel != -1; }
    void Forget()
    {
        Mix_HaltChannel(-1);
        sound->channel = -1;
    }

private:
    QAL::ST_A* previous;
    std::unique_ptr<QAL::ST_A> sound;
};
