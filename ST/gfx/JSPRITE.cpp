#include "ST/gfx/JSPRITE.h"

#include <cmath>

#include "ST/core/ST_APP.h"
#include "ST/core/Trace.h"
#include "ST/files/iFile.h"
#include "ST/gfx/QALGFX.h"

namespace {

unsigned long LoadTexture(QAL::QALGFX* gfx, const char* file)
{
    const char* name = file != nullptr ? file : "";
    if (QAL::ifile.currentPack != nullptr) {
        const char* pass = QAL::ifile.currentPass != nullptr ? QAL::ifile.currentPass : "";
        return gfx->TextureLoadZip(QAL::ifile.currentPack, name, pass);
    }
    return gfx->TextureLoad(name);
}

} // namespace

void JSPRITE::InitQuad(int w, int h)
{
    const float fw = static_cast<float>(w);
    const float fh = static_cast<float>(h);
    quad.v[0] = {0.0f, 0.0f, 0.0f, 0.0f};
    quad.v[1] = {0.0f, fh, 0.0f, 1.0f};
    quad.v[2] = {fw, fh, 1.0f, 1.0f};
    quad.v[3] = {fw, 0.0f, 1.0f, 0.0f};
    quad.blend = QAL::JENUM::BLEND_ALPHA;
    quad.layer = 50;
    quad.color = 0xFFFFFFFFu;
    size = {w, h};
    texSize = {w, h};
    hotSpot = {w / 2, h / 2};
}

JSPRITE::JSPRITE(const char* file, int)
{
    QAL::ST_APP* game = QAL::App();
    gfx = game->GetGfx();
    const unsigned long texture = LoadTexture(gfx, file);
    InitQuad(game->GetGfx()->lastTexW, game->GetGfx()->lastTexH);
    quad.tex = texture;
}

JSPRITE::JSPRITE(unsigned long texture)
{
    QAL::ST_APP* game = QAL::App();
    gfx = game->GetGfx();
    InitQuad(game->GetGfx()->lastTexW, game->GetGfx()->lastTexH);
    quad.tex = texture;
    // Short of the far edge, as the art was made for.
    const float right = texSize.x > 0 ? static_cast<float>(size.x) / static_cast<float>(texSize.x) - 0.01f : 0.0f;
    const float bottom = texSize.y > 0 ? static_cast<float>(size.y) / static_cast<float>(texSize.y) - 0.01f : 0.0f;
    SetTexelCoord(0.0f, 0.0f, right, bottom);
}

JSPRITE::JSPRITE()
{
    QAL::Trace("FAKE_____FAKE");
    quad.tex = 0;
}

JSPRITE::~JSPRITE()
{
    Release();
}

bool JSPRITE::Release()
{
    if (quad.tex == 0)
        return false;
    if (gfx != nullptr)
        gfx->TextureFree(quad.tex);
    quad.tex = 0;
    return true;
}

int JSPRITE::Render(int)
{
    return RenderMe(pos.x, pos.y, scale.x, scale.y, angle, hotSpot.x, hotSpot.y);
}

int JSPRITE::Render(float x, float y)
{
    return RenderMe(x, y, scale.x, scale.y, angle, hotSpot.x, hotSpot.y);
}

int JSPRITE::Render(float x, float y, float turn)
{
    RenderMe(x, y, scale.x, scale.y, turn, hotSpot.x, hotSpot.y);
    return 1;
}

int JSPRITE::RenderMe(float x, float y, float sx, float sy, float turn, int hx, int hy)
{
    if (gfx != nullptr)
        gfx->RenderQAL4(&quad, x, y, sx, sy, turn, hx, hy);
    return 0;
}

void JSPRITE::SetPos(int x, int y)
{
    pos.x = static_cast<float>(x);
    pos.y = static_cast<float>(y);
}

void JSPRITE::Move(int dx, int dy)
{
    pos.x += static_cast<float>(dx);
    pos.y += static_cast<float>(dy);
}

void JSPRITE::SetSizePix(int w, int h)
{
    quad.v[2].x = quad.v[3].x = quad.v[0].x + static_cast<float>(w);
    quad.v[1].y = quad.v[2].y = quad.v[0].y + static_cast<float>(h);
}

void JSPRITE::SetTexelCoord(float left, float top, float right, float bottom)
{
    quad.v[0].u = left;
    quad.v[0].v = top;
    quad.v[1].u = left;
    quad.v[1].v = bottom;
    quad.v[2].u = right;
    quad.v[2].v = bottom;
    quad.v[3].u = right;
    quad.v[3].v = top;
}

void JSPRITE::StreckenTexelz()
{
    // Without an image size there is nothing to repeat.
    if (size.x <= 0 || size.y <= 0)
        return;
    const int qw = static_cast<int>(quad.v[3].x - quad.v[0].x);
    const int qh = static_cast<int>(quad.v[1].y - quad.v[0].y);
    SetTexelCoord(0.0f, 0.0f, static_cast<float>(qw) / static_cast<float>(size.x),
                  static_cast<float>(qh) / static_cast<float>(size.y));
}

void JSPRITE::CompressTexture()
{
    auto pull = [](float& t) {
        if (t == 0.0f)
            t = 0.005f;
        else if (t == 1.0f)
            t = 0.995f;
    };
    for (QAL::QALVERTEX4& vertex : quad.v) {
        pull(vertex.u);
        pull(vertex.v);
    }
}

void JSPRITE::CalculateHotSpot(QAL::JENUM::HOT_SPOT where)
{
    const QAL::QALVERTEX4* v = quad.v;
    const float w = v[3].x - v[0].x;
    const float h = v[2].y - v[0].y;
    auto set = [this](float x, float y) { hotSpot = {static_cast<int>(x), static_cast<int>(y)}; };
    switch (where) {
    case QAL::JENUM::HOT_CENTER: set(w / 2, h / 2); break;
    case QAL::JENUM::HOT_LEFT_TOP: set(0, 0); break;
    case QAL::JENUM::HOT_RIGHT_TOP: set(w, 0); break;
    case QAL::JENUM::HOT_LEFT_BOTTOM: set(0, v[1].y); break;
    case QAL::JENUM::HOT_RIGHT_BOTTOM: set(v[2].x, v[2].y); break;
    case QAL::JENUM::HOT_CENTER_TOP: set((v[2].x - v[0].x) / 2, 0); break;
    case QAL::JENUM::HOT_LEFT_CENTER: set(0, h / 2); break;
    case QAL::JENUM::HOT_RIGHT_CENTER: set(v[2].x, h / 2); break;
    default: break;
    }
}

void JSPRITE::SetHotSpot(int x, int y)
{
    hotSpot = {x, y};
}

float JSPRITE::HowFarPsnt(int x, int y) const
{
    const float dx = static_cast<float>(x) - pos.x;
    const float dy = static_cast<float>(y) - pos.y;
    return std::sqrt(dx * dx + dy * dy) / static_cast<float>(size.y);
}

int JSPRITE::GetMyTexWidth(QAL::JENUM::POWER_OF_TWO p) const
{
    return p == QAL::JENUM::POWER_OF_TWO_IMAGE ? size.x : texSize.x;
}

int JSPRITE::GetMyTexHeight(QAL::JENUM::POWER_OF_TWO p) const
{
    return p == QAL::JENUM::POWER_OF_TWO_IMAGE ? size.y : texSize.y;
}

void JSPRITE::RenderInfo()
{
    if (gfx != nullptr)
        gfx->RenderLine(quad.v[0].x, quad.v[0].y, quad.v[2].x, quad.v[2].y, 0);
}
