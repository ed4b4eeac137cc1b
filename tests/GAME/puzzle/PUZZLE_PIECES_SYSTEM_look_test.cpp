// The cut seen on screen: every piece drawn at its home place. With
// KUSOCHKI_SHOTS set to a folder the frame and a zoomed crop are saved
// there; KUSOCHKI_SHOT_PICTURE names a photo to cut instead of the test
// pattern, and KUSOCHKI_SHOT_GAP the gap between the pieces.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "CutPuzzle.h"

namespace {

constexpr int kW = 800, kH = 600;

std::vector<uint32_t> Photo(const char* path)
{
    SDL_Surface* src = path != nullptr ? IMG_Load(path) : nullptr;
    if (src == nullptr)
        return {};
    std::vector<uint32_t> texels(static_cast<size_t>(kW) * kH);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormatFrom(texels.data(), kW, kH, 32, kW * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_BlitScaled(conv, nullptr, dst, nullptr);
    SDL_FreeSurface(conv);
    SDL_FreeSurface(dst);
    SDL_FreeSurface(src);
    for (uint32_t& t : texels)
        t |= 0xFF000000u;
    return texels;
}

// Nearest-neighbour enlargement of a square of the frame.
std::vector<uint32_t> Zoom(const std::vector<uint32_t>& frame, int frameW, int x0, int y0, int side, int factor)
{
    const int out = side * factor;
    std::vector<uint32_t> z(static_cast<size_t>(out) * out);
    for (int y = 0; y < out; ++y)
        for (int x = 0; x < out; ++x)
            z[static_cast<size_t>(y) * out + x] =
                frame[static_cast<size_t>(y0 + y / factor) * frameW + (x0 + x / factor)];
    return z;
}

TEST(PuzzleLook, PiecesAtHomeShowThePictureTexelForPixel)
{
    const char* photo = std::getenv("KUSOCHKI_SHOT_PICTURE");
    const int screenW = 900, screenH = 700;
    const int gap = std::getenv("KUSOCHKI_SHOT_GAP") != nullptr ? std::atoi(std::getenv("KUSOCHKI_SHOT_GAP")) : 6;
    CutPuzzle p(kW, kH, 6, 0.8f, false, screenW, screenH, Photo(photo));
    ASSERT_TRUE(p.gfx.ok);
    GAME::PUZZLE_PIECES_SYSTEM& puzzle = p.Cut();
    const int cw = puzzle.board.pieces[0]->cellW, ch = puzzle.board.pieces[0]->cellH;
    const int x0 = (screenW - kW - gap * (puzzle.board.columns - 1)) / 2;
    const int y0 = (screenH - kH - gap * (puzzle.board.rows - 1)) / 2;
    const auto home = [&](const GAME::BOARD_PIECE& piece) {
        return JST::iPOINT{x0 + piece.column * (cw + gap) + cw / 2, y0 + piece.row * (ch + gap) + ch / 2};
    };
    for (GAME::BOARD_PIECE* piece : puzzle.board.pieces)
        piece->SetPos(home(*piece).x, home(*piece).y);
    const std::vector<uint32_t> frame = p.gfx.Frame(0xFF30343A, [&] {
        for (auto it = puzzle.board.order.rbegin(); it != puzzle.board.order.rend(); ++it) {
            puzzle.Drawn(**it)->RenderShadow();
            puzzle.Drawn(**it)->Render();
        }
    });
    ASSERT_EQ(frame.size(), static_cast<size_t>(screenW) * screenH);

    // Away from the outline, the bevel and its shadow the texels are the picture's.
    if (photo == nullptr) {
        const std::vector<uint32_t> picture = TestPicture(kW, kH);
        int differ = 0;
        for (const GAME::BOARD_PIECE* piece : puzzle.board.pieces) {
            const JST::iPOINT at = home(*piece);
            const int px = piece->column * cw + cw / 2, py = piece->row * ch + ch / 2;
            for (int d = -cw / 5; d <= cw / 5; ++d)
                differ += frame[static_cast<size_t>(at.y + d) * screenW + at.x + d] !=
                          picture[static_cast<size_t>(py + d) * kW + px + d];
        }
        EXPECT_EQ(differ, 0);
    }

    if (const char* dir = std::getenv("KUSOCHKI_SHOTS")) {
        const std::string folder = dir;
        EXPECT_TRUE(WritePng(folder + "/cut_home.png", screenW, screenH, frame));
        const GAME::BOARD_PIECE& corner = *puzzle.board.pieces[static_cast<size_t>(puzzle.board.columns) + 1];
        const JST::iPOINT at = home(corner);
        EXPECT_TRUE(WritePng(folder + "/cut_zoom.png", 400, 400,
                             Zoom(frame, screenW, at.x + cw / 2 - 50, at.y - 50, 100, 4)));
    }
}

} // namespace
