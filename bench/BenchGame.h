#pragma once
// An application whose renderer draws into a hidden window, for benchmarks
// of code that finds the renderer through the application.
#include <SDL.h>

#include "ST/core/ST_GAME.h"

// Runs body(game) with the application registered; 1 if there is no GL.
template <typename Body>
int WithGame(int w, int h, Body body)
{
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    QAL::ST_GAME game;
    QAL::JGAMENAME = &game;
    game.window.window = SDL_CreateWindow("bench", 0, 0, w, h, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    int result = 1;
    if (game.window.window != nullptr && game.gfx.Init(game.window.window) == 0) {
        game.gfx.SetAdaptScreen(w, h);
        body(game);
        result = 0;
    }
    QAL::JGAMENAME = nullptr;
    return result;
}
