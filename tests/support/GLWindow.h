#pragma once
// A hidden window with an initialised renderer, for tests that draw.
#include <SDL.h>

#include "ST/gfx/QALGFX.h"

class GLWindow {
    // Declared first so it is destroyed last, after the renderer's context.
    struct Holder {
        SDL_Window* window = nullptr;
        Holder(int w, int h)
        {
            SDL_InitSubSystem(SDL_INIT_VIDEO);
            window = SDL_CreateWindow("test", 0, 0, w, h, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        }
        ~Holder()
        {
            if (window != nullptr)
                SDL_DestroyWindow(window);
        }
    } holder;

public:
    QAL::QALGFX gfx;
    SDL_Window* const window;
    bool ok = false;

    explicit GLWindow(int w = 64, int h = 48) : holder(w, h), window(holder.window)
    {
        ok = window != nullptr && gfx.Init(window) == 0;
    }
    GLWindow(const GLWindow&) = delete;
    GLWindow& operator=(const GLWindow&) = delete;
};
