#include "ST/gfx/PARTIC.h"

#include <cmath>
#include <limits>

#include "ST/core/ST_APP.h"
#include "ST/gfx/QALGFX.h"
#include "ST/core/Trace.h"
#include "ST/files/iFile.h"

namespace QAL {

namespace {

struct PRESET {
    float size;
    float spread;
    float life;
    float vx, vy;
    float ax, ay;
    float wobble;
    float wobbleFreq;
    uint32_t start, mid, end;
    float rate;  // negative: left as it was
};

constexpr PRESET kDrift = {0.15f, 2.5132742f, 3.5f, 3, 8, 6, 10, 1, 10,
                           0x00FF2400, 0xFFFF2400, 0x0003C03C, 15};
constexpr PRESET kFlame = {0.5f, 1.5707964f, 4, 0, 5, 0, -8, 1, 10,
                           0xFFFF2400, 0xFFFF2400, 0xFFFF2400, 100};
constexpr PRESET kBurst = {0.12f, 6.2831855f, 1.8f, 15, 0, 0, 0, 2, 20,
                           0x00FF2400, 0xFFCFB53B, 0x00CCFF00, -1};
constexpr PRESET kFall = {0.3f, 0, 5, 0, 5, 0, 15, 0, 10,
                          0xFF003399, 0x006077A6, 0xFFFFFFFF, 1};

const PRESET& PresetOf(JPENUM preset)
{
    switch (preset) {
    case JP_FLAME: return kFlame;
    case JP_BURST: return kBurst;
    case JP_FALL: return kFall;
    default: return kDrift;
    }
}

unsigned long LoadImage(QALGFX& gfx, const char* file)
{
    if (file == nullptr)
        return gfx.GetDefaultTexture();
    if (ifile.currentPack != nullptr)
        return gfx.TextureLoadZip(ifile.currentPack, file, ifile.currentPass);
    return gfx.TextureLoad(file);
}

float Random(float a, float b)
{
    return App()->GetRandom().GetRandomF(a, b, 0);
}

} // namespace

PARTIC::PARTIC(const char* file, JENUM::IMGTYPE, int maxCount)
{
    QALGFX& gfx = *App()->GetGfx();
    sys.texture = LoadImage(gfx, file);
    // A failed load leaves the last size of some unrelated image behind;
    // the stand-in texture's own height keeps the points small.
    const bool fellBack = sys.texture != 0 && sys.texture == gfx.GetDefaultTexture();
    sys.sizeBase = fellBack ? gfx.GetTextureH(sys.texture) : App()->GetGfx()->lastTexH;
    sys.size = 0.15f;
    sys.maxCount = maxCount;
    SetType(JP_FALL);
}

PARTIC::~PARTIC()
{
    Trace("~PARTIC");
    App()->GetGfx()->TextureFree(sys.texture);
    FreeAll();
    Trace("~PARTIC OK!");
}

int PARTIC::Update(int, float)
{
    const float dt = App()->GetDt();
    emitTime += dt;
    Emission();
    StealKill();
    workStart = QALCOLORRGBA(startColor);
    workMid = QALCOLORRGBA(midColor);
    workEnd = QALCOLORRGBA(endColor);
    for (QALPARTICLE* p = sys.first; p != nullptr; p = p->next)
        if (p->alive)
            Advance(*p, dt);
    // Alive or about to be made, particles move in the next frame.
    if (firing || sys.count > 0)
        App()->RequestFrame();
    return 0;
}

int PARTIC::Render(int)
{
    App()->GetGfx()->RenderJPARTIC(&sys);
    return 0;
}

void PARTIC::Advance(QALPARTICLE& p, float dt) const
{
    // Past its life it still moves this once and is drawn a last time.
    if (p.age > p.life)
        p.alive = 0;
    p.age += dt;
    p.color = ColorAt(p.age, p.life);

    const float s = std::sin(p.age * p.wobbleFreq);
    const float c = std::cos(p.age * p.wobbleFreq);
    p.vx += s * dt * p.wobble[0];
    p.vy += s * dt * p.wobble[1];
    p.vx += c * dt * p.wobble[2];
    p.vy += c * dt * p.wobble[3];

    float* const v[3] = {&p.vx, &p.vy, &p.vz};
    const float a[3] = {p.ax, p.ay, p.az};
    for (int i = 0; i < 3; ++i) {
        *v[i] += a[i] * dt;
        *v[i] -= p.slowdown * dt;
        if (*v[i] > p.maxSpeed)
            *v[i] = p.maxSpeed;
    }
    p.x += p.vx * dt;
    p.y += p.vy * dt;
    p.z += p.vz * dt;
}

uint32_t PARTIC::ColorAt(float age, float life) const
{
    const float h = life / 2.0f;
    const float t = age / h;
    // A life of 0 would make NaN channels, which have no colour.
    if (!(h > 0.0f) || !std::isfinite(t))
        return workEnd.ToARGB();
    if (age < h)
        return (workStart + (workMid - workStart) * t).ToARGB();
    return (workMid + (workEnd - workMid) * (t - 1.0f)).ToARGB();
}

bool PARTIC::EmissionDue() const
{
    return firing && emitTime >= sys.interval && sys.count < sys.maxCount;
}

void PARTIC::Emission()
{
    if (!EmissionDue())
        return;
    Make(emitX, emitY);
    // One per update at most: a long frame's surplus is dropped.
    emitTime = 0.0f;
}

void PARTIC::Make(float x, float y)
{
    auto* p = new QALPARTICLE(tpl);
    p->x = x;
    p->y = y;

    const float half = sys.spread / 2.0f;
    const float a = tpl.vx * std::cos(half) - tpl.vy * std::sin(half);
    const float b = tpl.vx * std::sin(half) + tpl.vy * std::cos(half);
    const float w = Random(0.0f, sys.spread);
    p->vx = a * std::cos(w) + b * std::sin(w);
    p->vy = -a * std::sin(w) + b * std::cos(w);

    for (int i = 0; i < 4; ++i)
        p->wobble[i] = Random(0.0f, tpl.wobble[i]);
    p->life = Random(tpl.life / 2.0f, tpl.life);

    p->next = sys.first;
    sys.first = p;
    ++sys.count;
}

void PARTIC::Shoot(int n)
{
    ShootAt(n, static_cast<int>(tpl.x), static_cast<int>(tpl.y));
}

void PARTIC::ShootAt(int n, int x, int y)
{
    for (int i = 0; i < n; ++i)
        Make(static_cast<float>(x), static_cast<float>(y));
}

void PARTIC::Feuer()
{
    for (int i = 0; i < burstCount; ++i)
        Make(tpl.x, tpl.y);
    firing = true;
}

void PARTIC::SetEmission(float rate)
{
    sys.rate = rate;
    sys.interval = rate > 0.0f ? 1.0f / rate : std::numeric_limits<float>::infinity();
    emitTime = 0.0f;
}

void PARTIC::SetPos(float x, float y)
{
    emitX = x;
    emitY = y;
}

void PARTIC::StealKill()
{
    QALPARTICLE** link = &sys.first;
    while (*link != nullptr) {
        QALPARTICLE* p = *link;
        if (p->alive) {
            link = &p->next;
            continue;
        }
        *link = p->next;
        delete p;
        --sys.count;
    }
}

void PARTIC::FreeAll()
{
    while (sys.first != nullptr) {
        QALPARTICLE* next = sys.first->next;
        delete sys.first;
        sys.first = next;
    }
    sys.count = 0;
}

void PARTIC::SetType(JPENUM preset)
{
    const JST::iPOINT middle = App()->middle;
    emitX = static_cast<float>(middle.x);
    emitY = static_cast<float>(middle.y);
    FreeAll();
    tpl.alive = 1;
    burstCount = 0;
    sys.blend = JENUM::BLEND_POINT_ADD;
    tpl.x = emitX;
    tpl.y = emitY;
    firing = false;

    const PRESET& p = PresetOf(preset);
    sys.size = p.size;
    sys.spread = p.spread;
    tpl.life = p.life;
    tpl.vx = p.vx;
    tpl.vy = p.vy;
    tpl.ax = p.ax;
    tpl.ay = p.ay;
    for (float& w : tpl.wobble)
        w = p.wobble;
    tpl.wobbleFreq = p.wobbleFreq;
    startColor = p.start;
    midColor = p.mid;
    endColor = p.end;
    if (p.rate >= 0.0f)
        SetEmission(p.rate);

    tpl.z = tpl.age = tpl.vz = tpl.slowdown = tpl.az = 0.0f;
    tpl.maxSpeed = 100.0f;
    tpl.color = startColor;
    tpl.next = nullptr;
}

} // namespace QAL
