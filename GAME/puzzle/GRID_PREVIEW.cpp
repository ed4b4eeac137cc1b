#include "GAME/puzzle/GRID_PREVIEW.h"

#include <chrono>

#include "GAME/puzzle/GAMETOOLS.h"

namespace GAME {

GRID_PREVIEW::~GRID_PREVIEW()
{
    if (running.valid())
        running.wait();
}

void GRID_PREVIEW::Request(JST::iPOINT size, int count, float distortion, uint32_t color)
{
    const WISH w{size, count, distortion, color};
    if (running.valid())
        queued = w;
    else
        Start(w);
}

void GRID_PREVIEW::Start(const WISH& w)
{
    running = std::async(std::launch::async, &GRID_PREVIEW::Build, w.size, w.count, w.distortion, w.color);
}

std::optional<GRID_PREVIEW::RESULT> GRID_PREVIEW::Take()
{
    if (!running.valid() || running.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return std::nullopt;
    RESULT r = running.get();
    if (queued) {
        Start(*queued);
        queued.reset();
    }
    return r;
}

GRID_PREVIEW::RESULT GRID_PREVIEW::Build(JST::iPOINT size, int count, float distortion, uint32_t color)
{
    RESULT r;
    r.count = count;
    r.distortion = distortion;
    if (size.x <= 0 || size.y <= 0)
        return r;
    r.layout = CUT_LAYOUT::Make(size.x, size.y, count, distortion);
    r.texels.assign(static_cast<size_t>(size.x) * static_cast<size_t>(size.y), 0x00FFFFFFu);
    DrawEdges(r.layout, r.texels.data(), size, color, count);
    Widen(r.texels.data(), size, color);
    return r;
}

void GRID_PREVIEW::DrawEdges(const CUT_LAYOUT& l, uint32_t* texels, JST::iPOINT size, uint32_t color, int density)
{
    for (int k = 1; k < l.columns; ++k)
        for (int j = 1; j <= l.rows; ++j)
            GAMETOOLS::DrawBezier7(l.At(k, j - 1), l.At(k, j), l.Vertical(k, j).data(), size, texels, color,
                                   density);
    for (int k = 1; k < l.rows; ++k)
        for (int j = 1; j <= l.columns; ++j)
            GAMETOOLS::DrawBezier7(l.At(j - 1, k), l.At(j, k), l.Horizontal(k, j).data(), size, texels, color,
                                   density);
}

void GRID_PREVIEW::Widen(uint32_t* t, JST::iPOINT size, uint32_t key)
{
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
}

} // namespace GAME
