#pragma once
// A trail of particles from a join up to the score, led by a turning head.
#include "ST/gfx/STE.h"
#include "ST/core/fPOINT.h"

class JSPRITE;
namespace QAL {
class PARTIC;
}

namespace GAME {

class PARTICLE_BULLET : public JST::STE {
public:
    static constexpr int PER_PUFF = 5;
    static constexpr float PUFF_EVERY = 0.01f;  // seconds

    QAL::PARTIC* emitter;  // not owned
    JSPRITE* head;         // not owned
    JST::fPOINT start;
    JST::fPOINT target;
    // Gone once the head is inside: above the target's line.
    float boxLeft, boxTop, boxRight, boxBottom;
    float clock = 0.0f;
    float puffed = 0.0f;

    PARTICLE_BULLET(QAL::PARTIC* particles, JSPRITE* headSprite, JST::fPOINT from, JST::fPOINT to);
    int Update() override;
    void Render() override;
};

} // namespace GAME
