#pragma once
// The renderer's drawing records: a quad and a triangle.
//
// Vertex 0 is the top-left corner, 1 the bottom-left, 2 the bottom-right,
// 3 the top-right; u, v are texel coordinates, 0..1 spanning the texture.

namespace QAL {

struct QALVERTEX4 {
    float x, y, u, v;
};

struct QAL4 {
    QALVERTEX4 v[4];
    unsigned long tex;    // 0 draws untextured
    int blend;            // JENUM::BLEND_MODE
    int layer;            // 0..100
    unsigned long color;  // ARGB, all four vertices
};

struct QAL3 {
    QALVERTEX4 v[3];      // top-left, bottom-left, bottom-right
    unsigned long tex;
    int blend;
    int layer;
    unsigned long color;
};

} // namespace QAL
