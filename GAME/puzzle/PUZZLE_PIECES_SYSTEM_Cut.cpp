// Cutting the picture: the grid, the jittered lattice of its corners, the
// tab of every inner edge, the outline of every piece and its texture.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "GAME/puzzle/GAMETOOLS.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"
#include "ST/app/Globals.h"
#include "ST/app/ST_GAME.h"
#include "ST/core/ST_RANDOM.h"
#include "ST/core/Trace.h"

namespace GAME {

namespace {

constexpr int kEar = 7;
using EAR = std::array<JST::iPOINT, kEar>;

float Distort(float distortion)
{
    return std::min(distortion, 1.0f) / 5.0f;
}

// The inner edges with their mapped tabs, and the lattice they run on.
struct EDGES {
    int cols, rows;
    std::vector<JST::iPOINT> lattice;  // (cols + 1) x (rows + 1), row by row
    std::vector<EAR> vertical;         // lattice column k = 1..cols-1, segment l-1..l
    std::vector<EAR> horizontal;       // lattice row k = 1..rows-1, segment l-1..l

    JST::iPOINT At(int k, int j) const { return lattice[static_cast<size_t>(j) * (cols + 1) + k]; }
    const EAR& Vertical(int k, int l) const { return vertical[static_cast<size_t>(k - 1) * rows + (l - 1)]; }
    const EAR& Horizontal(int k, int l) const { return horizontal[static_cast<size_t>(k - 1) * cols + (l - 1)]; }
};

EAR MapEar(JST::iPOINT from, JST::iPOINT to, int edge)
{
    EAR ear;
    PUZZLE_PIECES_SYSTEM::InitPuzzleEar(ear.data());
    PUZZLE_PIECES_SYSTEM::ChangeCoordFromVector(from.x, from.y, to.x, to.y, ear.data(),
                                                !QAL::ST_RANDOM::RandB(edge));
    return ear;
}

void MapEdges(EDGES& e)
{
    int edge = 0;
    for (int k = 1; k < e.cols; ++k)
        for (int l = 1; l <= e.rows; ++l)
            e.vertical.push_back(MapEar(e.At(k, l - 1), e.At(k, l), edge++));
    for (int k = 1; k < e.rows; ++k)
        for (int l = 1; l <= e.cols; ++l)
            e.horizontal.push_back(MapEar(e.At(l - 1, k), e.At(l, k), edge++));
}

void DrawEdges(const EDGES& e, uint32_t* texels, JST::iPOINT size, unsigned long color, int density)
{
    for (int k = 1; k < e.cols; ++k)
        for (int l = 1; l <= e.rows; ++l)
            GAMETOOLS::DrawBezier7(e.At(k, l - 1), e.At(k, l), e.Vertical(k, l).data(), size, texels, color,
                                   density);
    for (int k = 1; k < e.rows; ++k)
        for (int l = 1; l <= e.cols; ++l)
            GAMETOOLS::DrawBezier7(e.At(l - 1, k), e.At(l, k), e.Horizontal(k, l).data(), size, texels, color,
                                   density);
}

// One side of an outline: its first corner, then tab points 1 to 5 in the
// side's direction, or five times the middle of the cell's side on the
// picture's edge.
void Side(JST::iPOINT* out, JST::iPOINT corner, const EAR* ear, bool reversed, JST::iPOINT middle,
          JST::iPOINT centre)
{
    out[0] = {corner.x - centre.x, corner.y - centre.y};
    for (int i = 1; i <= 5; ++i) {
        if (ear == nullptr) {
            out[i] = middle;
            continue;
        }
        const JST::iPOINT p = (*ear)[reversed ? 6 - i : i];
        out[i] = {p.x - centre.x, p.y - centre.y};
    }
}

void Outline(const EDGES& e, int c, int r, int cw, int ch, JST::iPOINT* out)
{
    const JST::iPOINT centre{c * cw + cw / 2, r * ch + ch / 2};
    const EAR* top = r > 0 ? &e.Horizontal(r, c + 1) : nullptr;
    const EAR* rightSide = c < e.cols - 1 ? &e.Vertical(c + 1, r + 1) : nullptr;
    const EAR* bottomSide = r < e.rows - 1 ? &e.Horizontal(r + 1, c + 1) : nullptr;
    const EAR* leftSide = c > 0 ? &e.Vertical(c, r + 1) : nullptr;
    Side(out, e.At(c, r), top, false, {0, -ch / 2}, centre);
    Side(out + 6, e.At(c + 1, r), rightSide, false, {cw / 2, 0}, centre);
    Side(out + 12, e.At(c + 1, r + 1), bottomSide, true, {0, ch / 2}, centre);
    Side(out + 18, e.At(c, r + 1), leftSide, true, {-cw / 2, 0}, centre);
}

} // namespace

void PUZZLE_PIECES_SYSTEM::GridSize(int w, int h, int& cols, int& rws, int& cw, int& ch) const
{
    const int n = std::max(pieceCount, 1);
    const float fw = static_cast<float>(w);
    const float fh = static_cast<float>(h);
    if (fw / fh > 1.0f) {
        rws = n;
        cols = static_cast<int>(fw / fh * static_cast<float>(n) + 0.5f);
    } else {
        cols = n;
        rws = static_cast<int>(fh * static_cast<float>(n) / fw + 0.5f);
    }
    cols = std::max(cols, 1);
    rws = std::max(rws, 1);
    cw = static_cast<int>(fw / static_cast<float>(cols) + 0.5f);
    ch = static_cast<int>(fh / static_cast<float>(rws) + 0.5f);
}

// Each corner slides along the diagonal by a hashed amount, so the same
// settings always give the same lattice; the picture's edges stay straight.
std::vector<JST::iPOINT> PUZZLE_PIECES_SYSTEM::Lattice(int cols, int rws, int cw, int ch, int w, int h) const
{
    const float d = Distort(distortion);
    std::vector<JST::iPOINT> points;
    points.reserve(static_cast<size_t>(cols + 1) * (rws + 1));
    int i = 0;
    for (int j = 0; j <= rws; ++j) {
        for (int k = 0; k <= cols; ++k, ++i) {
            float v = 0.0f;
            if (d != 0.0f)
                v = d * static_cast<float>(cw) * (static_cast<float>(QAL::ST_RANDOM::Rand(i) % 10000) * 0.0001f);
            if (QAL::ST_RANDOM::RandB(i))
                v = -v;
            JST::iPOINT p{static_cast<int>(static_cast<float>(cw * k) + v),
                          static_cast<int>(static_cast<float>(ch * j) + v)};
            if (k == cols)
                p.x = w;
            if (j == rws)
                p.y = h;
            if (k == 0)
                p.x = 0;
            if (j == 0)
                p.y = 0;
            points.push_back(p);
        }
    }
    return points;
}

void PUZZLE_PIECES_SYSTEM::InitPuzzleEar(JST::iPOINT* ear)
{
    static constexpr JST::iPOINT shape[kEar] = {{25, -3}, {48, 0}, {35, 16}, {50, 25}, {65, 16}, {52, 0}, {75, -3}};
    std::copy(std::begin(shape), std::end(shape), ear);
}

void PUZZLE_PIECES_SYSTEM::ChangeCoordFromVector(int x0, int y0, int x1, int y1, JST::iPOINT* ear, bool flip)
{
    const float ex = static_cast<float>(x1 - x0);
    const float ey = static_cast<float>(y1 - y0);
    // The edge turned by 1.57 radians: a shade short of a right angle.
    const float rx = static_cast<float>(ex * 0.000796327 - ey * 0.99999968);
    const float ry = static_cast<float>(ex * 0.99999968 + ey * 0.000796327);
    for (int i = 0; i < kEar; ++i) {
        const float px = static_cast<float>(ear[i].x);
        const float py = static_cast<float>(flip ? -ear[i].y : ear[i].y);
        ear[i] = {static_cast<int>(static_cast<float>(x0) + ex * px / 100.0f + rx * py / 100.0f),
                  static_cast<int>(static_cast<float>(y0) + ey * px / 100.0f + ry * py / 100.0f)};
    }
}

void PUZZLE_PIECES_SYSTEM::DrawGrid(unsigned long color, int mode, unsigned long texture)
{
    QAL::QALGFX& gfx = Game->gfx;
    if (texture == 0) {
        texture = gridTexture;
        GAMETOOLS::PillAll(0x00FFFFFF, gridTexture);
    }
    const JST::iPOINT size = picture ? gfx.GetTextureWH(picture->GetTexture()) : JST::iPOINT{-1, -1};
    if (size.x <= 0 || size.y <= 0 || texture == 0)
        return;
    int cw = 0, ch = 0;
    GridSize(size.x, size.y, columns, rows, cw, ch);
    EDGES e{columns, rows, Lattice(columns, rows, cw, ch, size.x, size.y), {}, {}};
    MapEdges(e);
    if (uint32_t* texels = gfx.TextureLock(texture)) {
        if (gfx.GetTextureWH(texture) == size)
            DrawEdges(e, texels, size, color, pieceCount);
        gfx.TextureUnlock(texture);
    }
    outlines.assign(static_cast<size_t>(columns) * rows * OUTLINE_POINTS, JST::iPOINT{0, 0});
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            GAME::Outline(e, c, r, cw, ch, &outlines[(static_cast<size_t>(r) * columns + c) * OUTLINE_POINTS]);
    if (mode == 1)
        DrawGrid3px(color);
}

const JST::iPOINT* PUZZLE_PIECES_SYSTEM::Outline(int column, int row) const
{
    const size_t at = (static_cast<size_t>(row) * columns + column) * OUTLINE_POINTS;
    return at + OUTLINE_POINTS <= outlines.size() ? &outlines[at] : nullptr;
}

// The preview lines get a half-transparent texel on each side.
void PUZZLE_PIECES_SYSTEM::DrawGrid3px(unsigned long colorKey)
{
    QAL::QALGFX& gfx = Game->gfx;
    uint32_t* t = gfx.TextureLock(gridTexture);
    if (t == nullptr)
        return;
    const JST::iPOINT size = gfx.GetTextureWH(gridTexture);
    const uint32_t key = static_cast<uint32_t>(colorKey);
    const auto side = [&](int x, int y) {
        if (x >= 0 && x < size.x && y >= 0 && y < size.y) {
            uint32_t& n = t[static_cast<size_t>(y) * size.x + x];
            if (n != key)
                n = 0x77FFFFFFu;
        }
    };
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (t[static_cast<size_t>(y) * size.x + x] != key)
                continue;
            side(x - 1, y);
            side(x + 1, y);
            side(x, y - 1);
            side(x, y + 1);
        }
    }
    gfx.TextureUnlock(gridTexture);
}

void PUZZLE_PIECES_SYSTEM::Narezator()
{
    QAL::Trace("narezator ");
    QAL::QALGFX& gfx = Game->gfx;
    for (PUZZLE_PIECES* old : pieces)
        delete old;
    pieces.clear();
    order.clear();
    Game->random.Seed(0.0f);
    const unsigned long source = picture ? picture->GetTexture() : 0;
    const JST::iPOINT size = gfx.GetTextureWH(source);
    const unsigned long copy = size.x > 0 && size.y > 0 ? gfx.TextureCreate(size.x, size.y) : 0;
    {
        const uint32_t* from = gfx.TextureLock(source);
        uint32_t* to = gfx.TextureLock(copy);
        if (from != nullptr && to != nullptr)
            std::memcpy(to, from, static_cast<size_t>(size.x) * size.y * sizeof(uint32_t));
        if (to != nullptr)
            gfx.TextureUnlock(copy);
    }
    GAMETOOLS::PillAll(0xFFFFFFFF, gridTexture);
    DrawGrid(0x00FFFFFF, 0, gridTexture);

    int cw = 0, ch = 0;
    if (size.x > 0 && size.y > 0)
        GridSize(size.x, size.y, columns, rows, cw, ch);
    extraOption = 0;
    const float d = Distort(distortion);
    const int extra = static_cast<int>(static_cast<float>(cw) * d) * 2;
    const int tab = static_cast<int>(static_cast<float>(ch) * 0.3f) * 2;
    const int width = cw + extra + tab;
    const int height = ch + extra + tab;
    for (int r = 0; r < rows && copy != 0; ++r) {
        for (int c = 0; c < columns; ++c) {
            const JST::iPOINT* p = Outline(c, r);
            // Between the necks of the side tabs; clamped, since the last
            // row and column can be narrower than a cell.
            const int seedX = std::clamp(c * cw + cw / 2 + (p[23].x + p[7].x) / 2, 0, size.x - 1);
            const int seedY = std::clamp(r * ch + ch / 2 + (p[1].y + p[13].y) / 2, 0, size.y - 1);
            PIECE_OPT opt;
            opt.texture = CutGrid(seedX, seedY, copy, width, height, cw, ch, c, r);
            opt.column = c;
            opt.row = r;
            opt.cellW = cw;
            opt.cellH = ch;
            opt.border = r == 0 || r == rows - 1 || c == 0 || c == columns - 1;
            opt.rotation = rotationAllowed ? Game->random.GetRandomI(0, 3, 0) : 0;
            ScatterPiece(opt);
            auto* outline = new QAL::QALCUTVECTOR;
            GAMETOOLS::IpointToCutVector(p, outline, OUTLINE_POINTS);
            auto* piece = new PUZZLE_PIECES;
            piece->SetPoints(outline);
            piece->InitPiece(opt);
            order.push_back(piece);
            pieces.push_back(piece);
        }
    }
    if (copy != 0)
        gfx.TextureFree(copy);
    ResetRegistr();
    CompleteVectorBorder();
    waveStep = 0.8f / static_cast<float>(std::max(columns + rows - 2, 1));
    flashCount = 12;
}

// A resting place on the table, and a start outside the screen.
void PUZZLE_PIECES_SYSTEM::ScatterPiece(PIECE_OPT& opt)
{
    QAL::ST_RANDOM& random = Game->random;
    const int x0 = left + opt.cellW / 2;
    const int y0 = top + opt.cellH / 2;
    opt.scatterX = random.GetRandomI(x0, std::max(x0, right - opt.cellW / 2), 0);
    opt.scatterY = random.GetRandomI(y0, std::max(y0, bottom - opt.cellH / 2), 0);
    const int cx = Game->GetScreenWidth() / 2;
    const int cy = Game->GetScreenHeight() / 2;
    const float radius = static_cast<float>(std::max(cx, cy) + 200);
    const float a = random.GetRandomF(0.0f, 6.2831855f, 0);
    opt.startX = cx + static_cast<int>(std::cos(a) * radius);
    opt.startY = cy + static_cast<int>(std::sin(a) * radius);
}

unsigned long PUZZLE_PIECES_SYSTEM::CutGrid(int seedX, int seedY, unsigned long pictureCopy, int width, int height,
                                            int cw, int ch, int column, int row)
{
    QAL::QALGFX& gfx = Game->gfx;
    const unsigned long texture = gfx.TextureCreate(width + 1, height + 1);
    if (texture == 0)
        return 0;
    GAMETOOLS::CopyPiece(seedX, seedY, pictureCopy, texture, gridTexture, {width, height}, cw * column + cw / 2,
                         ch * row + ch / 2);
    DrawBeauty(texture, {width + 1, height + 1});
    SmoothAlpha(texture);
    return texture;
}

void PUZZLE_PIECES_SYSTEM::CompleteVectorBorder()
{
    borderRing.clear();
    if (pieces.size() != static_cast<size_t>(columns) * rows)
        return;
    const auto at = [this](int c, int r) { return pieces[static_cast<size_t>(r) * columns + c]; };
    for (int c = 0; c <= columns - 2; ++c)
        borderRing.push_back(at(c, 0));
    for (int r = 0; r <= rows - 2; ++r)
        borderRing.push_back(at(columns - 1, r));
    for (int c = columns - 1; c >= 1; --c)
        borderRing.push_back(at(c, rows - 1));
    for (int r = rows - 1; r >= 1; --r)
        borderRing.push_back(at(0, r));
}

} // namespace GAME
