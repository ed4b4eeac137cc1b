#pragma once
// 4x4 matrix for row vectors (p' = p * M), the convention the views are
// written in. Stored row-major; a GLSL shader computing M * v reads it as is.

namespace QAL {

struct QALMATRIX {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static QALMATRIX Identity() { return {}; }
    static QALMATRIX Scaling(float x, float y, float z);
    static QALMATRIX Translation(float x, float y, float z);

    // First this, then other.
    QALMATRIX operator*(const QALMATRIX& other) const;
    // Transforms the point (x, y, z, 1); returns the first three coordinates divided by w.
    void Apply(float x, float y, float z, float out[3]) const;
};

} // namespace QAL
