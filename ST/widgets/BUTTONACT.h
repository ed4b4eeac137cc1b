#pragma once
// A four-frame button that calls a function when clicked, plays a sound
// when the pointer comes over it and can show a tool tip.
#include <cstdint>
#include <string>

#include "ST/gfx/JFONT.h"
#include "ST/sound/ST_A.h"
#include "ST/widgets/JBUTTONMAP4.h"

class BUTTONACT : public JBUTTONMAP4 {
public:
    QAL::ST_A* overSound = nullptr;  // not owned
    QAL::JFONT* tipFont = nullptr;   // not owned; no tip without it
    bool overPlayed = false;
    void (*onClick)() = nullptr;
    void (*onClickValue)(void*) = nullptr;
    void* value = nullptr;           // handed to onClickValue
    float tipTimer = 0.0f;           // seconds over the button
    std::string tipText;             // UTF-8; no tip while empty
    bool tipShown = false;
    uint32_t tipFill = 0x88000000u;    // ARGB
    uint32_t tipBorder = 0xFFFFCC00u;  // ARGB
    uint32_t tipThird = 0xFF000000u;  // kept for owners; the tip does not use it

    BUTTONACT(const char* file, void (*click)());
    BUTTONACT(const char* file, void (*click)(void*), void* userValue);

    // 1 on a click (after calling the click functions), else 0.
    int Update(int, float) override;
    int Render(int) override;
    // Over everything else: the owner calls it in its post pass.
    void RenderTip();
    void SetOver(QAL::ST_A* sound) { overSound = sound; }
    // Plays the over sound, if any, and marks it played.
    void Shershe();
    // Lets the over sound play again on the next coming over.
    void NoShershe() { overPlayed = false; }

private:
    void UpdateTip();
};
