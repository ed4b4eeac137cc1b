#include "ST/gfx/QALMATRIX.h"

namespace QAL {

QALMATRIX QALMATRIX::Scaling(float x, float y, float z)
{
    QALMATRIX r;
    r.m[0][0] = x;
    r.m[1][1] = y;
    r.m[2][2] = z;
    return r;
}

QALMATRIX QALMATRIX::Translation(float x, float y, float z)
{
    QALMATRIX r;
    r.m[3][0] = x;
    r.m[3][1] = y;
    r.m[3][2] = z;
    return r;
}

QALMATRIX QALMATRIX::operator*(const QALMATRIX& other) const
{
    QALMATRIX r;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += m[i][k] * other.m[k][j];
            r.m[i][j] = sum;
        }
    }
    return r;
}

void QALMATRIX::Apply(float x, float y, float z, float out[3]) const
{
    const float in[4] = {x, y, z, 1.0f};
    float res[4] = {0, 0, 0, 0};
    for (int j = 0; j < 4; ++j)
        for (int k = 0; k < 4; ++k)
            res[j] += in[k] * m[k][j];
    for (int j = 0; j < 3; ++j)
        out[j] = res[3] != 0.0f ? res[j] / res[3] : res[j];
}

} // namespace QAL
