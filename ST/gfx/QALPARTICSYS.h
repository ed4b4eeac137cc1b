#pragma once
// Records of the particle emitters, as the renderer draws them.
#include <cstdint>

#include "ST/core/JENUM.h"

namespace QAL {

struct QALPARTICLE {
    uint8_t alive = 0;       // cleared when its life is over; not drawn
    float x = 0, y = 0, z = 0;
    uint32_t color = 0;      // ARGB
    float age = 0;           // seconds
    float life = 0;          // seconds
    float vx = 0, vy = 0, vz = 0;  // pixels per second
    float slowdown = 0;      // per second, off each velocity component
    float maxSpeed = 0;      // upper limit of each velocity component
    float ax = 0, ay = 0, az = 0;  // pixels per second squared
    float wobble[4] = {};    // sin x, sin y, cos x, cos y amplitudes
    float wobbleFreq = 0;    // radians per second of age
    QALPARTICLE* next = nullptr;
};

struct QALPARTICSYS {
    float size = 1.0f;        // point size factor
    int sizeBase = 0;         // height of the particle image
    float rate = 0;           // continuous emissions per second
    int count = 0;            // particles in the list
    int maxCount = 0;
    float interval = 0;       // 1 / rate
    float spread = 0;         // radians
    unsigned long texture = 0;
    QALPARTICLE* first = nullptr;  // newest first
    JENUM::BLEND_MODE blend = JENUM::BLEND_POINT_ALPHA;  // a point-sprite mode
};

} // namespace QAL
