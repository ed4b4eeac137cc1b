#include "ST/gfx/JANIMATION.h"

#include "ST/core/ST_APP.h"
#include "ST/gfx/QALGFX.h"

namespace QAL {

namespace {

// A sheet described with no rows, columns or frames still has one of each.
int AtLeastOne(int n) { return n < 1 ? 1 : n; }

} // namespace

JANIMATION::JANIMATION(const char* file, int rowCount, int columnCount, int frameCount, float framesPerUnit)
    : JSPRITE(file, 0)
{
    sheetWidth = App()->GetGfx()->lastTexW;
    sheetHeight = App()->GetGfx()->lastTexH;
    rows = AtLeastOne(rowCount);
    columns = AtLeastOne(columnCount);
    frames = AtLeastOne(frameCount);
    speed = framesPerUnit;
    SetSizePix(sheetWidth / columns, sheetHeight / rows);
    CalculateHotSpot(JENUM::HOT_CENTER);
    SetFrame(1);
}

void JANIMATION::SetFrame(int n)
{
    if (n < 1)
        return;
    accum = 0.0f;
    n %= frames;
    if (n == 0)
        n = frames;
    frame = n;
    const int row = (n + columns - 1) / columns;
    const int column = n - (row - 1) * columns;
    const float fu = sheetWidth > 0 ? static_cast<float>(sheetWidth / columns) / static_cast<float>(sheetWidth) : 0.0f;
    const float fv = sheetHeight > 0 ? static_cast<float>(sheetHeight / rows) / static_cast<float>(sheetHeight) : 0.0f;
    const float u = static_cast<float>(column - 1) * fu;
    const float v = static_cast<float>(row - 1) * fv;
    SetTexelCoord(u, v, u + fu, v + fv);
}

int JANIMATION::Update(int flag, float dt)
{
    if (!playing)
        return 0;
    const float step = (flag == 0 && dt == 0.0f) ? App()->GetDt() : dt;
    accum += speed * step;
    if (accum > 1.0f)
        SetFrame(frame + 1);
    App()->RequestFrame();
    return 0;
}

} // namespace QAL
