#pragma once
// An emitter whose new particles appear at random points of a disc.
#include "ST/gfx/PARTIC.h"
#include "ST/core/fPOINT.h"

class PARTIC_CIRCLE : public QAL::PARTIC {
public:
    int zoneX = 0;       // centre for continuous emission
    int zoneY = 0;
    int zoneRadius = 0;  // below 0 counts as 0

    PARTIC_CIRCLE(const char* file, QAL::JENUM::IMGTYPE type, int maxCount) : PARTIC(file, type, maxCount) {}

    void SetZone(int x, int y, int r);
    // Makes nothing: a disc needs a centre.
    void Shoot(int) override {}
    // n particles on the disc about (x, y).
    void ShootAt(int n, int x, int y) override;
    // As the plain emitter's, on the disc about the zone's centre.
    void Emission() override;

private:
    JST::fPOINT OnDisc(int cx, int cy) const;
};
