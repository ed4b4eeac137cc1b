#pragma once
// A quad covering (0, 0) to (w, h) with the whole texture on it.
#include "ST/gfx/QAL4.h"

inline QAL::QAL4 Quad(float w, float h, unsigned long tex, int blend, unsigned long color)
{
    QAL::QAL4 q{};
    q.v[0] = {0, 0, 0, 0};
    q.v[1] = {0, h, 0, 1};
    q.v[2] = {w, h, 1, 1};
    q.v[3] = {w, 0, 1, 0};
    q.tex = tex;
    q.blend = blend;
    q.layer = 50;
    q.color = color;
    return q;
}
