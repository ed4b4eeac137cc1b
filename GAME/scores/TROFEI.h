#pragma once
// One trophy icon with a hint that fades in while the pointer is over it.
// Its owner selects the trophy pack before making it, sets the hint text
// and font, and calls Update, Render and RenderHint each frame (the hints
// after every icon, so that a hint lies over the neighbouring icons).
#include <string>

#include "ST/gfx/JFONT.h"
#include "ST/gfx/JSPRITE.h"

class TROFEI : public JSPRITE {
public:
    enum HINT_MODE { HINT_BELOW_PANEL = 0, HINT_UNDER_ICON = 1 };
    static constexpr float FADE = 0.3f;  // seconds for the hint to fade in

    std::string hint;              // UTF-8; no hint while empty
    QAL::JFONT* font = nullptr;    // not owned; no hint without it
    int hintMode = HINT_BELOW_PANEL;
    float timer = 0.0f;
    bool hovered = false;
    unsigned long fill = 0x88000000u;
    unsigned long border = 0xFFFFCC00u;
    // White like every tool tip's: the main (dark) font colour does not
    // read on the dark box.
    int textColor = static_cast<int>(0xFFFFFFFFu);

    TROFEI(const char* image, int hintMode);
    ~TROFEI() override;

    using JSPRITE::Render;
    using JSPRITE::Update;
    // Hover and fade.
    void Update();
    void Render();
    void RenderHint();
    // The drawn rectangle, centred on the icon's position.
    bool Contains(int x, int y) const;
};
