#pragma once
// A particle emitter: point sprites sharing one texture, made continuously,
// in bursts, or both; each one drifts, wobbles and fades through three
// colours over a randomised life. The owner reads and writes the fields.
#include <cstdint>

#include "ST/gfx/QALCOLORRGBA.h"
#include "ST/gfx/QALPARTICSYS.h"
#include "ST/gfx/ST.h"

namespace QAL {

namespace JENUM {
// Kind of particle image; the emitters accept it and do not use it.
enum IMGTYPE : int { IMGTYPE_DEFAULT = 0 };
} // namespace JENUM

// Presets for SetType; any other value acts as JP_DRIFT.
enum JPENUM : int { JP_DRIFT = 0, JP_FLAME = 1, JP_BURST = 2, JP_FALL = 3 };

class PARTIC : public JST::ST {
public:
    float emitTime = 0.0f;  // seconds since the last continuous emission
    // The three colours as channels, refreshed at every update.
    QALCOLORRGBA workStart, workMid, workEnd;
    int burstCount = 0;     // made by Feuer
    bool firing = false;    // continuous emission on
    QALPARTICLE tpl;        // every new particle starts as a copy
    QALPARTICSYS sys;       // the list and how the renderer draws it
    uint32_t startColor = 0;  // ARGB at age 0, half the life and the end
    uint32_t midColor = 0;
    uint32_t endColor = 0;
    float emitX = 0.0f;     // where continuous emission places particles
    float emitY = 0.0f;

    // The image comes from the current pack when one is selected.
    PARTIC(const char* file, JENUM::IMGTYPE type, int maxCount);
    PARTIC(const PARTIC&) = delete;
    PARTIC& operator=(const PARTIC&) = delete;

    // One step of the application's frame time; returns 0.
    int Update(int, float) override;
    int Render(int) override;
    ~PARTIC() override;
    // A burst of n at the template's position.
    virtual void Shoot(int n);
    // A burst of n at (x, y), whatever maxCount and firing say.
    virtual void ShootAt(int n, int x, int y);
    // At most one particle per call, when firing, due and below maxCount.
    virtual void Emission();

    int Message(int) { return 1; }
    // Drops every particle and loads a preset.
    void SetType(JPENUM preset);
    // Emissions per second; 0 or less never emits.
    void SetEmission(float rate);
    void SetPos(float x, float y);
    // burstCount particles at the template's position, then firing.
    void Feuer();
    // Stops continuous emission; live particles run out their lives.
    void Stoppen() { firing = false; }
    // Unlinks and frees the dead particles in one pass.
    void StealKill();

protected:
    bool EmissionDue() const;
    // A copy of the template at (x, y), scattered and put at the front.
    void Make(float x, float y);

private:
    void FreeAll();
    void Advance(QALPARTICLE& p, float dt) const;
    uint32_t ColorAt(float age, float life) const;
};

} // namespace QAL
