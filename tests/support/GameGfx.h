#pragma once
// An application object whose renderer draws into a hidden window, so that
// sprites and fonts find it as in the game.
#include <cstdint>
#include <vector>

#include <SDL.h>

#include "FrameCapture.h"
#include "ST/app/ST_GAME.h"

class GameGfx {
    struct VideoOn {
        VideoOn() { SDL_InitSubSystem(SDL_INIT_VIDEO); }
    } video;

public:
    QAL::ST_GAME game;
    QAL::QALGFX& gfx;
    const int width;
    const int height;
    bool ok = false;

    explicit GameGfx(int w = 64, int h = 48) : gfx(game.gfx), width(w), height(h)
    {
        previous = QAL::ST_GAME::Bind(&game);
        game.window.window = SDL_CreateWindow("test", 0, 0, w, h, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ok = game.window.window != nullptr && gfx.Init(game.window.window) == 0;
        if (ok)
            gfx.SetAdaptScreen(w, h);
    }
    ~GameGfx() { QAL::ST_GAME::Bind(previous); }
    GameGfx(const GameGfx&) = delete;
    GameGfx& operator=(const GameGfx&) = delete;

    // One whole frame over the clear colour, as the screen shows it
    // (0xAARRGGBB, top row first).
    template <typename Scene>
    std::vector<uint32_t> Frame(uint32_t clear, Scene scene)
    {
        return CaptureFrame(gfx, clear, scene);
    }

    uint32_t At(const std::vector<uint32_t>& frame, int x, int y) const
    {
        return frame.at(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x));
    }

    // A texture of the given texels, made last so a sprite can take it over.
    unsigned long Texture(int w, int h, const std::vector<uint32_t>& texels)
    {
        const unsigned long t = gfx.TextureCreate(w, h);
        uint32_t* p = gfx.TextureLock(t);
        for (size_t i = 0; p != nullptr && i < texels.size(); ++i)
            p[i] = texels[i];
        gfx.TextureUnlock(t);
        return t;
    }

private:
    QAL::ST_GAME* previous = nullptr;
};
