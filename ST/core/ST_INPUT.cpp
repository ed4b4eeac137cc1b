#include "ST/core/ST_INPUT.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "ST/core/ST_APP.h"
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

// Shift, Control and Alt: held with another key, never typed on their own.
bool IsModifier(int vk)
{
    return vk == 16 || vk == 17 || vk == 18;
}

// A key going down: a new press when it was up or just let go; a repeat of
// a held key counts on (within the held range); a press the game has not
// yet seen stays one.
uint8_t Pressed(uint8_t k)
{
    if (k == 0 || k == 1 || k == 255)
        return 1;
    return k >= 127 ? 2 : static_cast<uint8_t>(k + 1);
}

} // namespace

void ST_INPUT::EventMouseMove(int x, int y)
{
    Take({EVENT::MOVE, false, x, y, {}});
}

void ST_INPUT::EventKeyDown(int vk)
{
    Trace(std::to_string(vk));
    const auto* end = std::find(std::begin(typed), std::end(typed), u'\0');
    EVENT e{EVENT::KEY, true, vk & 0xFF, 0, std::u16string(typed, static_cast<size_t>(end - typed))};
    // The frame keeps showing its own key's text until this one is applied.
    std::copy(std::begin(shownTyped), std::end(shownTyped), typed);
    Take(std::move(e));
}

void ST_INPUT::EventKeyUp(int vk)
{
    Take({EVENT::KEY, false, vk & 0xFF, 0, {}});
}

bool ST_INPUT::ButtonEdgeShown() const
{
    for (int c : {lkm, rkm, mkm})
        if (c == 1 || c == -1)
            return true;
    return false;
}

// Whether the event would overwrite something this frame shows and the
// game has not yet seen.
bool ST_INPUT::Hides(const EVENT& e) const
{
    switch (e.kind) {
    case EVENT::MOVE:
        // A click is judged where it happened.
        return ButtonEdgeShown();
    case EVENT::BUTTON:
        return Counter(e.a) == (e.down ? -1 : 1);
    case EVENT::KEY:
        if (!e.down)
            return keys[e.a] == 1;
        // One typed key a frame; shift types nothing and a key held down
        // repeats into its own frame.
        return e.a != 16 && lastKey != 0 && lastKey != e.a && !IsModifier(lastKey);
    case EVENT::DOUBLE_CLICK:
        break;
    }
    return false;
}

void ST_INPUT::Take(EVENT e)
{
    // Input is drawn in the frame after it, at once.
    if (App() != nullptr)
        App()->RequestFrame();
    if (waiting.empty() && !Hides(e)) {
        Apply(e);
        return;
    }
    // A game that stopped taking frames gets the oldest at once, merged.
    if (waiting.size() >= MAX_WAITING) {
        Apply(waiting.front());
        waiting.pop_front();
    }
    waiting.push_back(std::move(e));
}

void ST_INPUT::Apply(const EVENT& e)
{
    switch (e.kind) {
    case EVENT::MOVE:
        ApplyMove(e.a, e.b);
        break;
    case EVENT::BUTTON:
        ApplyButton(Button(e.a), e.down);
        break;
    case EVENT::DOUBLE_CLICK:
        dblClick = 1;
        break;
    case EVENT::KEY:
        if (e.down)
            ApplyKeyDown(e.a, e.text);
        else
            ApplyKeyUp(e.a);
        break;
    }
}

void ST_INPUT::ApplyMove(int x, int y)
{
    mouse.offset = {x - mouse.pos.x, y - mouse.pos.y};
    mouse.prevPos = mouse.pos;
    mouse.pos = {x, y};
}

void ST_INPUT::ApplyButton(int& counter, bool down)
{
    if (down && counter <= 0)
        counter = 1;
    else if (!down && counter > 0)
        counter = -1;
}

void ST_INPUT::ApplyKeyDown(int vk, const std::u16string& text)
{
    if (vk == 16) {
        keys[SHIFT_MARKER] = 1;
        keys[16] = Pressed(keys[16]);
        return;
    }
    keys[vk] = Pressed(keys[vk]);
    lastKey = vk;
    lastKeyByte = static_cast<uint8_t>(vk);
    const size_t n = std::min(text.size(), static_cast<size_t>(TYPED_UNITS - 1));
    std::copy_n(text.begin(), n, shownTyped);
    shownTyped[n] = 0;
    std::copy(std::begin(shownTyped), std::end(shownTyped), typed);
    charEvent = !IsNonCharKey(vk) && (typed[0] & 0xFF) != 0 ? 1 : 0;
}

void ST_INPUT::ApplyKeyUp(int vk)
{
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

// Presses and releases settle in the next update (a press becomes held, a
// released key goes up), and queued events come one a frame: that update
// is run too.
bool ST_INPUT::Settling() const
{
    if (!waiting.empty() || dblClick != 0 || charEvent != 0)
        return true;
    for (int c : {lkm, rkm, mkm})
        if (c == 1 || c == -1)
            return true;
    for (int i = 0; i < 256; ++i)
        if (i != SHIFT_MARKER && (keys[i] == 1 || keys[i] == 255))
            return true;
    return false;
}

int ST_INPUT::Update(int)
{
    if (Settling() && App() != nullptr)
        App()->RequestFrame();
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
    while (!waiting.empty() && !Hides(waiting.front())) {
        Apply(waiting.front());
        waiting.pop_front();
    }
    return 1;
}

} // namespace QAL
