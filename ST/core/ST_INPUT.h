#pragma once
// Mouse and keyboard state as per-frame counters, fed by the window procedure.
//
// Button counter: 0 up, 1 pressed this frame, 2.. held, -1 released this frame.
// Key counter:    0 up, 1 pressed this frame, 2..127 held, 255 released this frame.
// Key slot 20 is the shift marker: 1 while shift is held, never aged.
//
// No press is lost to a slow frame. An event that would hide from the game
// something it has not yet seen waits, with every event after it, for the
// next frame: the release of a button or key pressed this frame, a press of
// a button released this frame, a second key pressed this frame (modifiers
// aside), a move after a button went down or up. So a quick tap reads
// pressed in one frame and released in the next, and two taps in one frame
// are two.
#include <cstdint>
#include <deque>
#include <string>

#include "ST/core/iPOINT.h"

namespace QAL {

class ST_INPUT {
public:
    static constexpr int SHIFT_MARKER = 20;
    static constexpr int TYPED_UNITS = 30;
    // Events held back beyond this are applied at once, as they come.
    static constexpr size_t MAX_WAITING = 256;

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
    // The platform's translation of a key-down, UTF-16, zero-terminated:
    // the window procedure writes the new key's here before EventKeyDown;
    // the game reads the one of this frame's key-down.
    char16_t typed[TYPED_UNITS] = {};

    // Events, called by the window procedure between frames.
    void EventMouseMove(int x, int y);
    void EventMouseLkm(bool down) { Take({EVENT::BUTTON, down, LEFT, 0, {}}); }
    void EventMouseRkm(bool down) { Take({EVENT::BUTTON, down, RIGHT, 0, {}}); }
    void EventMouseMkm(bool down) { Take({EVENT::BUTTON, down, MIDDLE, 0, {}}); }
    void EventMouseDblClick() { Take({EVENT::DOUBLE_CLICK, true, 0, 0, {}}); }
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
    // Events held back for the frames to come.
    size_t Waiting() const { return waiting.size(); }

    // End-of-frame ageing of every counter, then the events that waited
    // for the next frame; returns 1.
    int Update(int);
    // Whether the next update changes what the game reads without new events.
    bool Settling() const;

private:
    enum BUTTON_ID { LEFT, RIGHT, MIDDLE };
    struct EVENT {
        enum KIND : uint8_t { MOVE, BUTTON, DOUBLE_CLICK, KEY } kind;
        bool down;
        int a;  // x, the button or the key
        int b;  // y
        std::u16string text;  // what a key-down typed
    };

    std::deque<EVENT> waiting;
    char16_t shownTyped[TYPED_UNITS] = {};  // the text of this frame's key-down

    int& Button(int id) { return id == LEFT ? lkm : id == RIGHT ? rkm : mkm; }
    int Counter(int id) const { return id == LEFT ? lkm : id == RIGHT ? rkm : mkm; }
    bool ButtonEdgeShown() const;
    bool Hides(const EVENT& e) const;
    void Take(EVENT e);
    void Apply(const EVENT& e);
    void ApplyMove(int x, int y);
    void ApplyButton(int& counter, bool down);
    void ApplyKeyDown(int vk, const std::u16string& text);
    void ApplyKeyUp(int vk);
    static void AgeButton(int& counter);
};

} // namespace QAL
