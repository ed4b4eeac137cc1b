#pragma once
// A picture written to a temporary folder and a puzzle made of it, on an
// application whose renderer draws into a hidden window.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameGfx.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"
#include "PngFile.h"
#include "TempDir.h"

// Every texel different from its neighbours and none of them black.
inline std::vector<uint32_t> TestPicture(int w, int h)
{
    std::vector<uint32_t> texels(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            texels[static_cast<size_t>(y) * w + x] = 0xFF000040u | static_cast<uint32_t>((x * 3) & 0xFF) << 16 |
                                                     static_cast<uint32_t>((y * 5) & 0xFF) << 8 |
                                                     static_cast<uint32_t>((x + y) & 0x3F);
    return texels;
}

class CutPuzzle {
public:
    TempDir dir;
    GameGfx gfx;
    std::unique_ptr<GAME::PUZZLE_PIECES_SYSTEM> puzzle;

    // Set up only; Cut() cuts.
    CutPuzzle(int w, int h, int count, float distortion = 0.0f, bool rotation = false, int screenW = 1024,
              int screenH = 768, std::vector<uint32_t> picture = {})
        : gfx(screenW, screenH)
    {
        WritePng(dir.Path("picture.png"), w, h, picture.empty() ? TestPicture(w, h) : std::move(picture));
        puzzle = std::make_unique<GAME::PUZZLE_PIECES_SYSTEM>();
        puzzle->Init("picture.png", nullptr, nullptr, count, 0, rotation, distortion, 0);
    }

    GAME::PUZZLE_PIECES_SYSTEM& Cut()
    {
        puzzle->Narezator();
        return *puzzle;
    }

    // Cut by its first frame, as a new puzzle is, and in play.
    GAME::PUZZLE_PIECES_SYSTEM& Play()
    {
        puzzle->StartCut();
        puzzle->Update(0, 0.0f);
        return *puzzle;
    }

    // A copy of a texture's texels.
    std::vector<uint32_t> Texels(unsigned long texture)
    {
        const JST::iPOINT size = gfx.gfx.GetTextureWH(texture);
        const uint32_t* t = gfx.gfx.TextureLock(texture);
        if (t == nullptr || size.x <= 0)
            return {};
        return std::vector<uint32_t>(t, t + static_cast<size_t>(size.x) * size.y);
    }
};
