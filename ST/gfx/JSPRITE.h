#pragma once
// A textured quad with a hot spot: the base of most things on screen.
#include "ST/core/JENUM.h"
#include "ST/gfx/QAL4.h"
#include "ST/gfx/STO.h"
#include "ST/core/iPOINT.h"

namespace QAL {
class QALGFX;
}

class JSPRITE : public JST::STO {
public:
    QAL::QALGFX* gfx = nullptr;
    // Vertex 0 stays at (0, 0); the others span the drawn size.
    QAL::QAL4 quad{};
    // In unscaled quad units: the point placed at pos and turned about.
    JST::iPOINT hotSpot{0, 0};
    JST::iPOINT size{0, 0};     // the image's
    JST::iPOINT texSize{0, 0};  // the texture's, as recorded

    // From the current pack when one is set, else from disk. The int is unused.
    JSPRITE(const char* file, int);
    // Takes over a texture just made; it must be the last one created.
    explicit JSPRITE(unsigned long texture);
    // A placeholder without a texture.
    JSPRITE();
    ~JSPRITE() override;
    JSPRITE(const JSPRITE&) = delete;
    JSPRITE& operator=(const JSPRITE&) = delete;

    // Gives the texture back; true if there was one.
    bool Release();

    int Update(int, float) override { return 0; }
    int Render(int) override;
    int Render(float x, float y);
    int Render(float x, float y, float turn);
    // The path every draw takes: scale (sx, sy), turned about the hot spot (hx, hy).
    int RenderMe(float x, float y, float sx, float sy, float turn, int hx, int hy);
    int Message(int) override { return 0; }

    void SetPos(int x, int y);
    void Move(int dx, int dy);
    // Stretches the image over w x h.
    void SetSizePix(int w, int h);
    void ResizePix(int, int) {}  // does nothing
    void SetTexelCoord(float left, float top, float right, float bottom);
    // Repeats the image at its own size over the quad instead of stretching it.
    void StreckenTexelz();
    // Keeps the quad's edges off the texture's border texels.
    void CompressTexture();
    void CalculateHotSpot(QAL::JENUM::HOT_SPOT where);
    void SetHotSpot(int x, int y);
    // Distance from pos to (x, y) in image heights.
    float HowFarPsnt(int x, int y) const;
    // The image's size when p is 1, else the texture's as recorded.
    int GetMyTexWidth(QAL::JENUM::POWER_OF_TWO p) const;
    int GetMyTexHeight(QAL::JENUM::POWER_OF_TWO p) const;

    unsigned long GetTexture() const { return quad.tex; }
    // The old texture is not freed.
    void SetTexture(unsigned long texture) { quad.tex = texture; }
    void SetBlendMode(QAL::JENUM::BLEND_MODE mode) { quad.blend = mode; }
    int GetColor() const { return static_cast<int>(static_cast<unsigned>(quad.color)); }
    void SetColor(int argb) { quad.color = static_cast<unsigned>(argb); }
    // The quad's own size, before scale and turn.
    int QuadWidth() const { return static_cast<int>(quad.v[2].x); }
    int QuadHeight() const { return static_cast<int>(quad.v[2].y); }
    // Debugging aid: the quad's diagonal, untransformed.
    void RenderInfo();

private:
    void InitQuad(int w, int h);
};
