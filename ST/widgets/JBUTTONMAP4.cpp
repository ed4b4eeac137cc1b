#include "ST/widgets/JBUTTONMAP4.h"

#include "ST/core/ST_APP.h"
#include "ST/gfx/QALGFX.h"

JBUTTONMAP4::JBUTTONMAP4(const char* file) : JSPRITE(file, 0), input(QAL::App()->GetInput())
{
    frameSize = {size.x / 4, size.y};
    scale = {0.25f, 1.0f};
    ShowFrame(0);
}

int JBUTTONMAP4::Update(int, float)
{
    state = STATE_NORMAL;
    const int left = static_cast<int>(pos.x - static_cast<float>(frameSize.x / 2));
    const int top = static_cast<int>(pos.y - static_cast<float>(frameSize.y / 2));
    if (input->IsMouseInFrame(left, top, frameSize.x, frameSize.y)) {
        // The frame shown keeps the pressed look until the next update.
        if (armed && input->Lkm() == -1)
            return 1;
        state = STATE_OVER;
        if (input->Lkm() == 1) {
            state = STATE_PRESSED;
            armed = true;
        } else if (armed && input->Lkm() != 0) {
            state = STATE_PRESSED;
        } else {
            armed = false;
        }
    } else {
        // Leaving with the button held cancels the click.
        armed = false;
    }
    if (!active)
        state = STATE_DISABLED;
    ShowFrame(state);
    return 0;
}

void JBUTTONMAP4::SetSize(float x, float y)
{
    scale = {x * 0.25f, y};
}

void JBUTTONMAP4::Activate(bool on)
{
    active = on;
    SetState(on ? STATE_NORMAL : STATE_DISABLED);
}

void JBUTTONMAP4::SetState(int s)
{
    // Set from outside the button's update (a tool switched on by the game):
    // a frame shows it.
    if (s != state)
        QAL::App()->RequestFrameForChange();
    state = s;
    ShowFrame(s);
}

int JBUTTONMAP4::GetW() const
{
    return static_cast<int>(quad.v[2].x / 4.0f);
}

void JBUTTONMAP4::ShowFrame(int n)
{
    const float left = static_cast<float>(n) * 0.25f;
    SetTexelCoord(left, 0.0f, left + 0.25f, 1.0f);
}
