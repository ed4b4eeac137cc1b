#pragma once
// Mouse and keyboard state as per-frame counters, fed by the window procedure.
//
// Button counter: 0 up, 1 pressed this frame, 2.. held, -1 released this frame.
// Key counter:    0 up, 1 pressed this frame, 2..127 held, 255 released this frame.
// Key slot 20 is the shift marker: 1 while shift is held, never aged.
#include <cstdint>

#include "ST/core/iPOINT.h"

namespace QAL {

class ST_INPUT {
public:
    static constexpr int SHIFT_MARKER = 20;
    static constexpr int TYPED_UNITS = 30;

    struct INP_MOUSE {
        JST::iPOINT pos{0, 0};
        JST::iPOINT prevPos{0, 0};
        JST::iPOINT offset{0, 0};
    } mouse;
    int lkm = 0;
    int rkm = 0;
    int mkm = 0;
    uint8_t nearLock = 0;
    uint8_t dblClick = 0;
    uint8_t keys[256] = {};
    int lastKey = 0;
    uint8_t lastKeyByte = 0;
    uint8_t charEvent = 0;
    // The platform's translation of the last key-down, UTF-16, zero-terminated.
    char16_t typed[TYPED_UNITS] = {};

    // Events, called by the window procedure between frames.
    void EventMouseMove(int x, int y);
    void EventMouseLkm(bool down) { ButtonEvent(lkm, down); }
    void EventMouseRkm(bool down) { ButtonEvent(rkm, down); }
    void EventMouseMkm(bool down) { ButtonEvent(mkm, down); }
    void EventMouseDblClick() { dblClick = 1; }
    void EventKeyDown(int vk);
    void EventKeyUp(int vk);

    // Queries for widgets and screens.
    int Lkm() const { return lkm; }
    int Rkm() const { return rkm; }
    uint8_t Key(int vk) const { return keys[vk & 0xFF]; }
    uint8_t* GetKeysMap() { return keys; }
    int GetLastChar() const { return charEvent ? lastKeyByte : 0; }
    uint8_t Event() const { return charEvent; }
    void GetMousePos(float* x, float* y) const;
    void GetMousePos(int* x, int* y) const;
    int GetMouseX() const { return mouse.pos.x; }
    int GetMouseY() const { return mouse.pos.y; }
    void GetMouseOffset(int* x, int* y) const;
    bool IsMouseNear(float x, float y, float r) const;
    bool IsMouseInFrame(int x, int y, int w, int h) const;
    void DropMouse() { lkm = rkm = mkm = 0; }
    void UnLock() { nearLock = 0; }

    // End-of-frame ageing of every counter; returns 1.
    int Update(int);

private:
    static void ButtonEvent(int& counter, bool down);
    static void AgeButton(int& counter);
};

} // namespace QAL
