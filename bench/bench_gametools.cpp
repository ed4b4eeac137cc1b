// Cost of the texture tools the cutter leans on: flood-fill copying of one
// very large piece and of a whole picture's pieces, and drawing cut edges.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <SDL.h>

#include "BenchGame.h"
#include "BenchShort.h"
#include "GAME/puzzle/GAMETOOLS.h"
#include "ST/app/ST_GAME.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace T = GAME::GAMETOOLS;

double Since(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

unsigned long Filled(QAL::QALGFX& gfx, int w, int h, uint32_t colour)
{
    const unsigned long t = gfx.TextureCreate(w, h);
    T::PillAll(colour, t);
    return t;
}

// One piece as big as the whole picture: the frontier runs to thousands.
double CopyWholePicture(QAL::QALGFX& gfx, int n)
{
    const unsigned long picture = Filled(gfx, n, n, 0xFF336699);
    const unsigned long grid = Filled(gfx, n, n, 0xFFFFFFFF);
    const unsigned long piece = gfx.TextureCreate(n + 1, n + 1);
    const auto start = Clock::now();
    T::CopyPiece(n / 2, n / 2, picture, piece, grid, {n, n}, n / 2, n / 2);
    const double ms = Since(start);
    for (unsigned long t : {picture, grid, piece})
        gfx.TextureFree(t);
    return ms;
}

// A picture cut along a plain grid into cells, each copied into a piece
// texture with the cutter's margins.
double CopyAllPieces(QAL::QALGFX& gfx, int w, int h, int columns, int rows)
{
    const unsigned long picture = Filled(gfx, w, h, 0xFF336699);
    const unsigned long grid = Filled(gfx, w, h, 0xFFFFFFFF);
    const int cw = w / columns, ch = h / rows;
    uint32_t* c = gfx.TextureLock(grid);
    for (int k = 1; k < columns; ++k)
        T::DrawLineInTex(k * cw, 0, k * cw, h, {w, h}, c, 0x00FFFFFF);
    for (int k = 1; k < rows; ++k)
        T::DrawLineInTex(0, k * ch, w, k * ch, {w, h}, c, 0x00FFFFFF);
    gfx.TextureUnlock(grid);
    const int tab = static_cast<int>(ch * 0.3) * 2;
    std::vector<unsigned long> pieces;
    const auto start = Clock::now();
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < columns; ++col) {
            pieces.push_back(gfx.TextureCreate(cw + tab + 1, ch + tab + 1));
            const int cx = col * cw + cw / 2, cy = row * ch + ch / 2;
            T::CopyPiece(cx, cy, picture, pieces.back(), grid, {cw + tab, ch + tab}, cx, cy);
        }
    }
    const double ms = Since(start);
    for (unsigned long t : pieces)
        gfx.TextureFree(t);
    gfx.TextureFree(picture);
    gfx.TextureFree(grid);
    return ms;
}

double DrawEdges(int count)
{
    const JST::iPOINT size{1920, 1080};
    std::vector<uint32_t> texels(static_cast<size_t>(size.x) * size.y, 0xFFFFFFFF);
    const JST::iPOINT tab[7] = {{25, -3}, {48, 0}, {35, 16}, {50, 25}, {65, 16}, {52, 0}, {75, -3}};
    const auto start = Clock::now();
    for (int e = 0; e < count; ++e) {
        const int x = e % 10 * 180, y = 100 + e / 10 % 9 * 100;
        JST::iPOINT points[7];
        for (int i = 0; i < 7; ++i)
            points[i] = {x + tab[i].x * 180 / 100, y + tab[i].y * 180 / 100};
        T::DrawBezier7({x, y}, {x + 180, y}, points, size, texels.data(), 0x00FFFFFF, 6);
    }
    return Since(start);
}

} // namespace

int main()
{
    return WithGame(64, 64, [](QAL::ST_GAME& game) {
        // Best of three: a busy machine only ever makes a run slower.
        double whole = 1e30, all = 1e30, edges = 1e30;
        const bool brief = BenchShort();
        for (int round = 0; round < BenchSize(3, 1); ++round) {
            whole = std::min(whole, CopyWholePicture(game.gfx, brief ? 128 : 2048));
            all = std::min(all, brief ? CopyAllPieces(game.gfx, 192, 108, 3, 2) : CopyAllPieces(game.gfx, 1920, 1080, 11, 6));
            edges = std::min(edges, DrawEdges(BenchSize(1000, 10)));
        }
        std::printf("bench: copy_piece_2048x2048 %.1f ms\n", whole);
        std::printf("bench: copy_piece_2048x2048_rate %.1f Mtexel/s\n", 2048.0 * 2048.0 / whole / 1000.0);
        std::printf("bench: copy_all_pieces_1920x1080_66 %.1f ms\n", all);
        std::printf("bench: draw_bezier7_180px %.2f us/edge\n", edges * 1000.0 / BenchSize(1000, 10));
    });
}
