#include "ST/gfx/JTILE_MAP_9.h"

#include <algorithm>

namespace GAME {

namespace {

int Trunc(float f) { return static_cast<int>(f); }

} // namespace

JTILE_MAP_9::JTILE_MAP_9(const char* tl, const char* t, const char* tr, const char* l, const char* c,
                         const char* r, const char* bl, const char* b, const char* br)
{
    const char* names[SLICES] = {tl, t, tr, l, c, r, bl, b, br};
    for (int i = 0; i < SLICES; ++i)
        slice[i] = std::make_unique<JSPRITE>(names[i], 0);
}

void JTILE_MAP_9::Place(SLICE s, float x, float y)
{
    slice[s]->SetPos(Trunc(x), Trunc(y));
}

void JTILE_MAP_9::SetPos(int x, int y)
{
    pos = {static_cast<float>(x), static_cast<float>(y)};
    const float fx = pos.x;
    const float fy = pos.y;
    Place(C, fx, fy);
    const int hw = Trunc(W(C) / 2);
    const int hh = Trunc(H(C) / 2);
    Place(TL, fx - Trunc(W(TL) / 2 + hw), fy - Trunc(H(TL) / 2 + hh));
    Place(T, fx, P(TL).y);
    Place(TR, fx + Trunc(W(TR) / 2 + hw), P(TL).y);
    Place(L, P(TL).x, fy);
    Place(R, P(TR).x, fy);
    const int oy = Trunc(H(BL) / 2 + hh);
    Place(BL, P(TL).x, fy + oy);
    Place(B, fx, fy + oy);
    Place(BR, P(R).x, fy + oy);

    // Centre the outer box rather than the centre slice: the columns and
    // rows need not match.
    const int left = Trunc(P(TL).x - W(TL) / 2);
    const int top = Trunc(P(TL).y - H(TL) / 2);
    const int right = Trunc(P(BR).x + W(BR) / 2);
    const int bottom = Trunc(P(BR).y + H(BR) / 2);
    const int dx = Trunc(P(C).x - static_cast<float>((left + right) / 2));
    const int dy = Trunc(P(C).y - static_cast<float>((top + bottom) / 2));
    for (const auto& s : slice)
        s->Move(dx, dy);
}

void JTILE_MAP_9::Edge(SLICE s, int w, int h, float x, float y)
{
    JSPRITE* e = slice[s].get();
    e->SetSizePix(w, h);
    e->CalculateHotSpot(QAL::JENUM::HOT_CENTER);
    e->StreckenTexelz();
    Place(s, x, y);
}

void JTILE_MAP_9::Resize(int left, int top, int right, int bottom)
{
    const float l = static_cast<float>(left);
    const float t = static_cast<float>(top);
    const float r = static_cast<float>(right);
    const float b = static_cast<float>(bottom);
    Place(BR, r - W(BR) / 2, b - H(BR) / 2);
    Place(TR, P(BR).x, P(TL).y);
    Place(BL, P(TL).x, P(BR).y);

    // Corners that do not match could leave less than nothing inside.
    const int innerW = std::max(0, Trunc((r - W(TR)) - (l + W(TL))));
    const int innerH = std::max(0, Trunc((b - H(BL)) - (t + H(TL))));

    JSPRITE* c = slice[C].get();
    c->SetSizePix(innerW, innerH);
    c->CalculateHotSpot(QAL::JENUM::HOT_CENTER);
    c->StreckenTexelz();
    c->pos = {((r - W(TR)) + (l + W(TL))) / 2, ((b - H(BL)) + (t + H(TL))) / 2};

    Edge(T, innerW, Trunc(H(T)), pos.x, P(TL).y);
    Edge(L, Trunc(W(L)), innerH, P(TL).x, pos.y);
    Edge(R, Trunc(W(R)), innerH, P(BR).x, pos.y);
    Edge(B, innerW, Trunc(H(B)), pos.x, P(BL).y);

    for (SLICE s : {TL, T, TR, L, R, BL, B, BR})
        slice[s]->CompressTexture();
}

void JTILE_MAP_9::SetSizePix(int w, int h)
{
    if (W(TL) + W(BR) > static_cast<float>(w))
        w = Trunc(W(TL) + W(BR));
    if (H(TL) + H(BR) > static_cast<float>(h))
        h = Trunc(H(TL) + H(BR));
    const int left = Trunc(P(TL).x - W(TL) / 2);
    const int top = Trunc(P(TL).y - H(TL) / 2);
    Resize(left, top, left + w, top + h);
    SetPos(Trunc(pos.x), Trunc(pos.y));
}

void JTILE_MAP_9::ResizePix(int dw, int dh)
{
    const int left = Trunc(P(TL).x - W(TL) / 2);
    const int top = Trunc(P(TL).y - H(TL) / 2);
    int right = Trunc(P(BR).x + W(BR) / 2 + static_cast<float>(dw));
    int bottom = Trunc(P(BR).y + H(BR) / 2 + static_cast<float>(dh));
    if (right - left < Trunc(W(TL) + W(BR)))
        right = left + Trunc(W(TL) + W(BR));
    if (bottom - top < Trunc(H(TL) + H(BR)))
        bottom = top + Trunc(H(TL) + H(BR));
    Resize(left, top, right, bottom);
    SetPos(Trunc(pos.x), Trunc(pos.y));
}

int JTILE_MAP_9::Render(int)
{
    for (SLICE s : {BL, B, BR, TL, T, TR, L, C, R})
        if (slice[s]->GetTexture() != 0)
            slice[s]->Render(0);
    return 0;
}

void JTILE_MAP_9::SetColor(int c)
{
    color = c;
    for (const auto& s : slice)
        s->SetColor(c);
}

void JTILE_MAP_9::DisableSprite(int code)
{
    const int row = code / 10;
    const int column = code % 10;
    if (row < 1 || row > 3 || column < 1 || column > 3)
        return;
    slice[(row - 1) * 3 + (column - 1)]->Release();
}

} // namespace GAME
