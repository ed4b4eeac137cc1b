#include "GAME/puzzle/CUT_LAYOUT.h"

#include <algorithm>
#include <iterator>

#include "ST/core/ST_RANDOM.h"

namespace GAME {

namespace {

float Distort(float distortion)
{
    return std::min(distortion, 1.0f) / 5.0f;
}

CUT_LAYOUT::EAR MapEar(JST::iPOINT from, JST::iPOINT to, int edge)
{
    CUT_LAYOUT::EAR ear;
    CUT_LAYOUT::InitPuzzleEar(ear.data());
    CUT_LAYOUT::ChangeCoordFromVector(from.x, from.y, to.x, to.y, ear.data(), !QAL::ST_RANDOM::RandB(edge));
    return ear;
}

// One side of an outline: its first corner, then tab points 1 to 5 in the
// side's direction, or five times the middle of the cell's side on the
// picture's edge.
void Side(JST::iPOINT* out, JST::iPOINT corner, const CUT_LAYOUT::EAR* ear, bool reversed, JST::iPOINT middle,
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

} // namespace

CUT_LAYOUT CUT_LAYOUT::Make(int w, int h, int count, float distortion)
{
    CUT_LAYOUT l;
    if (w <= 0 || h <= 0)
        return l;
    l.width = w;
    l.height = h;
    GridSize(w, h, count, l.columns, l.rows, l.cellW, l.cellH);
    const float d = Distort(distortion);
    const int extra = static_cast<int>(static_cast<float>(l.cellW) * d) * 2;
    const int tab = static_cast<int>(static_cast<float>(l.cellH) * 0.3f) * 2;
    l.pieceW = l.cellW + extra + tab;
    l.pieceH = l.cellH + extra + tab;
    l.MakeLattice(d);
    l.MapEdges();
    l.outlines.assign(static_cast<size_t>(l.Pieces()) * OUTLINE_POINTS, JST::iPOINT{0, 0});
    for (int r = 0; r < l.rows; ++r)
        for (int c = 0; c < l.columns; ++c)
            l.MakeOutline(c, r, &l.outlines[(static_cast<size_t>(r) * l.columns + c) * OUTLINE_POINTS]);
    return l;
}

void CUT_LAYOUT::GridSize(int w, int h, int count, int& cols, int& rws, int& cw, int& ch)
{
    const int n = std::max(count, 1);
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

// Each corner slides along the diagonal by a hashed amount; the picture's
// edges stay straight.
void CUT_LAYOUT::MakeLattice(float d)
{
    lattice.reserve(static_cast<size_t>(columns + 1) * (rows + 1));
    int i = 0;
    for (int j = 0; j <= rows; ++j) {
        for (int k = 0; k <= columns; ++k, ++i) {
            float v = 0.0f;
            if (d != 0.0f)
                v = d * static_cast<float>(cellW) *
                    (static_cast<float>(QAL::ST_RANDOM::Rand(i) % 10000) * 0.0001f);
            if (QAL::ST_RANDOM::RandB(i))
                v = -v;
            JST::iPOINT p{static_cast<int>(static_cast<float>(cellW * k) + v),
                          static_cast<int>(static_cast<float>(cellH * j) + v)};
            if (k == columns)
                p.x = width;
            if (j == rows)
                p.y = height;
            if (k == 0)
                p.x = 0;
            if (j == 0)
                p.y = 0;
            lattice.push_back(p);
        }
    }
}

void CUT_LAYOUT::MapEdges()
{
    int edge = 0;
    for (int k = 1; k < columns; ++k)
        for (int l = 1; l <= rows; ++l)
            vertical.push_back(MapEar(At(k, l - 1), At(k, l), edge++));
    for (int k = 1; k < rows; ++k)
        for (int l = 1; l <= columns; ++l)
            horizontal.push_back(MapEar(At(l - 1, k), At(l, k), edge++));
}

void CUT_LAYOUT::MakeOutline(int c, int r, JST::iPOINT* out) const
{
    const JST::iPOINT centre = CellCentre(c, r);
    const EAR* top = r > 0 ? &Horizontal(r, c + 1) : nullptr;
    const EAR* rightSide = c < columns - 1 ? &Vertical(c + 1, r + 1) : nullptr;
    const EAR* bottomSide = r < rows - 1 ? &Horizontal(r + 1, c + 1) : nullptr;
    const EAR* leftSide = c > 0 ? &Vertical(c, r + 1) : nullptr;
    Side(out, At(c, r), top, false, {0, -cellH / 2}, centre);
    Side(out + 6, At(c + 1, r), rightSide, false, {cellW / 2, 0}, centre);
    Side(out + 12, At(c + 1, r + 1), bottomSide, true, {0, cellH / 2}, centre);
    Side(out + 18, At(c, r + 1), leftSide, true, {-cellW / 2, 0}, centre);
}

void CUT_LAYOUT::InitPuzzleEar(JST::iPOINT* ear)
{
    static constexpr JST::iPOINT shape[EAR_POINTS] = {{25, -3}, {48, 0}, {35, 16}, {50, 25},
                                                      {65, 16}, {52, 0}, {75, -3}};
    std::copy(std::begin(shape), std::end(shape), ear);
}

void CUT_LAYOUT::ChangeCoordFromVector(int x0, int y0, int x1, int y1, JST::iPOINT* ear, bool flip)
{
    const float ex = static_cast<float>(x1 - x0);
    const float ey = static_cast<float>(y1 - y0);
    // The edge turned by 1.57 radians: a shade short of a right angle.
    const float rx = static_cast<float>(ex * 0.000796327 - ey * 0.99999968);
    const float ry = static_cast<float>(ex * 0.99999968 + ey * 0.000796327);
    for (int i = 0; i < EAR_POINTS; ++i) {
        const float px = static_cast<float>(ear[i].x);
        const float py = static_cast<float>(flip ? -ear[i].y : ear[i].y);
        ear[i] = {static_cast<int>(static_cast<float>(x0) + ex * px / 100.0f + rx * py / 100.0f),
                  static_cast<int>(static_cast<float>(y0) + ey * px / 100.0f + ry * py / 100.0f)};
    }
}

const JST::iPOINT* CUT_LAYOUT::Outline(int column, int row) const
{
    if (column < 0 || row < 0 || column >= columns || row >= rows)
        return nullptr;
    return &outlines[(static_cast<size_t>(row) * columns + column) * OUTLINE_POINTS];
}

// Clamped, since the last row and column can be narrower than a cell.
JST::iPOINT CUT_LAYOUT::Seed(int column, int row) const
{
    const JST::iPOINT* p = Outline(column, row);
    const JST::iPOINT c = CellCentre(column, row);
    return {std::clamp(c.x + (p[23].x + p[7].x) / 2, 0, width - 1),
            std::clamp(c.y + (p[1].y + p[13].y) / 2, 0, height - 1)};
}

bool CUT_LAYOUT::Border(int column, int row) const
{
    return row == 0 || row == rows - 1 || column == 0 || column == columns - 1;
}

} // namespace GAME
