#include "ST/widgets/JMOUSEB.h"

#include "ST/core/ST_APP.h"
#include "ST/gfx/QALGFX.h"

namespace {

std::unique_ptr<JSPRITE> MakeBlackBar(QAL::QALGFX* gfx)
{
    const unsigned long texture = gfx->TextureCreate(2, 2);
    if (uint32_t* texels = gfx->TextureLock(texture)) {
        for (int i = 0; i < 4; ++i)
            texels[i] = 0xFF000000u;
        gfx->TextureUnlock(texture);
    }
    auto bar = std::make_unique<JSPRITE>(texture);
    bar->CalculateHotSpot(QAL::JENUM::HOT_LEFT_TOP);
    return bar;
}

} // namespace

JMOUSEB::JMOUSEB(const char* file) : JSPRITE(file, 0), bar(MakeBlackBar(gfx)), input(QAL::App()->GetInput())
{
}

int JMOUSEB::Update(int, float)
{
    SetPos(input->GetMouseX(), input->GetMouseY());
    return 0;
}

int JMOUSEB::Render(int)
{
    RenderBars();
    JSPRITE::Render(0);
    return 1;
}

void JMOUSEB::RenderBar(int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0)
        return;
    bar->SetSizePix(w, h);
    bar->Render(static_cast<float>(x), static_cast<float>(y));
}

// In back-buffer pixels. The top and bottom bars span the whole display,
// not only the logical width; the far bars reach one pixel further so that
// an odd pixel left over by the centring is covered too.
void JMOUSEB::RenderBars()
{
    const QAL::ADAPT_SCREEN& a = gfx->adapt;
    if (a.offsetX <= 0 && a.offsetY <= 0)
        return;
    gfx->SetDefaultView();
    const int fullW = 2 * a.offsetX + a.scaledW + 1;
    const int fullH = 2 * a.offsetY + a.scaledH + 1;
    RenderBar(0, 0, a.offsetX, fullH);
    RenderBar(a.offsetX + a.scaledW, 0, a.offsetX + 1, fullH);
    RenderBar(0, 0, fullW, a.offsetY);
    RenderBar(0, a.offsetY + a.scaledH, fullW, a.offsetY + 1);
    gfx->SetAdaptScreen(a.logicalW, a.logicalH);
}
