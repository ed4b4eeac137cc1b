#include "ST/core/ST_INPUT.h"

#include <cmath>
#include <string>

#include "ST/core/Trace.h"

namespace QAL {

namespace {

// Keys that never count as typing, even when the platform translates them.
bool IsNonCharKey(int vk)
{
    switch (vk) {
    case 8: case 13: case 17: case 35: case 36: case 37: case 38:
    case 39: case 40: case 45: case 46: case 107:
        return true;
    default:
        return false;
    }
}

} // namespace

void ST_INPUT::EventMouseMove(int x, int y)
{
    mouse.offset = {x - mouse.pos.x, y - mouse.pos.y};
    mouse.prevPos = mouse.pos;
    mouse.pos = {x, y};
}

void ST_INPUT::ButtonEvent(int& counter, bool down)
{
    if (down)
        counter += 1;
    else if (counter > 0)
        counter = -1;
}

void ST_INPUT::EventKeyDown(int vk)
{
    Trace(std::to_string(vk));
    vk &= 0xFF;
    if (vk == 16) {
        if (keys[SHIFT_MARKER] == 1) {
            keys[16] += 1;
        } else {
            keys[SHIFT_MARKER] = 1;
            keys[16] = 1;
        }
        return;
    }
    // Released and pressed again before the next frame: a new press, not a
    // counter wrapping round to "up".
    keys[vk] = keys[vk] == 255 ? 1 : static_cast<uint8_t>(keys[vk] + 1);
    lastKey = vk;
    lastKeyByte = static_cast<uint8_t>(vk);
    if (IsNonCharKey(vk))
        return;
    if ((typed[0] & 0xFF) != 0)
        charEvent = 1;
}

void ST_INPUT::EventKeyUp(int vk)
{
    vk &= 0xFF;
    if (vk == 16) {
        keys[SHIFT_MARKER] = 0;
        Trace("shift unlock");
    }
    if (keys[vk] != 0)
        keys[vk] = 255;
}

void ST_INPUT::GetMousePos(float* x, float* y) const
{
    *x = static_cast<float>(mouse.pos.x);
    *y = static_cast<float>(mouse.pos.y);
}

void ST_INPUT::GetMousePos(int* x, int* y) const
{
    *x = mouse.pos.x;
    *y = mouse.pos.y;
}

void ST_INPUT::GetMouseOffset(int* x, int* y) const
{
    *x = mouse.offset.x;
    *y = mouse.offset.y;
}

bool ST_INPUT::IsMouseNear(float x, float y, float r) const
{
    if (nearLock)
        return false;
    const float dx = static_cast<float>(mouse.pos.x) - x;
    const float dy = static_cast<float>(mouse.pos.y) - y;
    return std::sqrt(dx * dx + dy * dy) < r;
}

bool ST_INPUT::IsMouseInFrame(int x, int y, int w, int h) const
{
    return x < mouse.pos.x && mouse.pos.x < x + w && y < mouse.pos.y && mouse.pos.y < y + h;
}

void ST_INPUT::AgeButton(int& counter)
{
    // A held button cycles through 3..128 and never reads as a new press.
    if (counter >= 128)
        counter = 2;
    if (counter != 0)
        counter += 1;
}

int ST_INPUT::Update(int)
{
    UnLock();
    AgeButton(lkm);
    AgeButton(mkm);
    AgeButton(rkm);
    for (int i = 0; i < 256; ++i) {
        if (i == SHIFT_MARKER || keys[i] == 0)
            continue;
        const uint8_t aged = static_cast<uint8_t>(keys[i] + 1);
        keys[i] = (aged & 0x80) ? 2 : aged;
    }
    lastKey = 0;
    lastKeyByte = 0;
    charEvent = 0;
    dblClick = 0;
    mouse.offset = {0, 0};
    return 1;
}

} // namespace QAL
