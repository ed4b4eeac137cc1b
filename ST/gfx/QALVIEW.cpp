#include "ST/gfx/QALVIEW.h"

#include <cmath>

namespace QAL {

namespace {

QALMATRIX Orthographic(int w, int h, float ySign, float depthScale)
{
    QALMATRIX p;
    p.m[0][0] = 2.0f / static_cast<float>(w > 0 ? w : 1);
    p.m[1][1] = ySign * 2.0f / static_cast<float>(h > 0 ? h : 1);
    p.m[2][2] = depthScale;
    p.m[3][0] = -1.0f;
    p.m[3][1] = 1.0f;
    return p;
}

} // namespace

void QALVIEW::SetDefault(int w, int h)
{
    // Orthographic, whatever the depth. The reference camera framed W+1 by
    // H+1 so that its integer pixel centres fell just inside a sprite's edges;
    // with GL's half-integer centres this exact framing covers the same pixels
    // and samples the same texels, with no edge left to rounding.
    world = QALMATRIX::Scaling(1.0f, -1.0f, -1.0f);
    view = QALMATRIX::Identity();
    projection = Orthographic(w, h, 1.0f, 0.01f);
}

void QALVIEW::Set2D(int w, int h)
{
    // Integer coordinates fall on pixel edges, as GL's pixel centres want.
    world = QALMATRIX::Identity();
    view = QALMATRIX::Identity();
    projection = Orthographic(w, h, -1.0f, 0.1f);
}

void QALVIEW::Scale(float x, float y)
{
    world = world * QALMATRIX::Scaling(x, y, 1.0f);
}

void QALVIEW::Translate(float x, float y, float z)
{
    world = world * QALMATRIX::Translation(x, y, z);
}

void QALVIEW::Rotate(float angle, float cx, float cy)
{
    // In the flipped world a clockwise turn on screen is a negative one,
    // about the flipped centre.
    const float c = std::cos(-angle);
    const float s = std::sin(-angle);
    QALMATRIX rotation;
    rotation.m[0][0] = c;
    rotation.m[0][1] = s;
    rotation.m[1][0] = -s;
    rotation.m[1][1] = c;
    world = world * QALMATRIX::Translation(-cx, cy, 0.0f) * rotation * QALMATRIX::Translation(cx, -cy, 0.0f);
}

void QALVIEW::Project(float x, float y, int w, int h, float out[2]) const
{
    float ndc[3];
    Combined().Apply(x, y, 0.0f, ndc);
    out[0] = (ndc[0] + 1.0f) * 0.5f * static_cast<float>(w);
    out[1] = (1.0f - ndc[1]) * 0.5f * static_cast<float>(h);
}

} // namespace QAL
