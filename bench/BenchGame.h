#pragma once
// An application whose renderer draws into a hidden window, for benchmarks
// of code that finds the renderer through the application.
#include <cstdint>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include "ST/app/ST_GAME.h"

// A w x h picture with detail everywhere, written as a PNG file in /tmp;
// the caller removes it.
inline std::string WriteBenchPicture(int w, int h, const std::string& tag)
{
    std::vector<uint32_t> texels(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            texels[static_cast<size_t>(y) * w + x] =
                0xFF000040u | static_cast<uint32_t>((x * 3) & 0xFF) << 16 | static_cast<uint32_t>((y * 5) & 0xFF) << 8;
    const std::string path = "/tmp/kusochki-bench-" + tag + "-" + std::to_string(getpid()) + ".png";
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(texels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

// Runs body(game) with the application registered; 1 if there is no GL.
template <typename Body>
int WithGame(int w, int h, Body body)
{
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    QAL::ST_GAME game;
    QAL::ST_GAME* previous = QAL::ST_GAME::Bind(&game);
    game.window.window = SDL_CreateWindow("bench", 0, 0, w, h, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    int result = 1;
    if (game.window.window != nullptr && game.gfx.Init(game.window.window) == 0) {
        game.gfx.SetAdaptScreen(w, h);
        body(game);
        result = 0;
    }
    QAL::ST_GAME::Bind(previous);
    return result;
}
