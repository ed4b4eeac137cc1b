#pragma once
// The pocket: a panel that slides out of the top-left corner when its
// button is clicked, for parking pieces. It owns only the panel; the
// puzzle keeps which pieces lie in it and draws them shifted by the slide.
#include <memory>

#include "ST/gfx/JSPRITE.h"
#include "ST/widgets/JBUTTONMAP4.h"

class PUZZLE_POCKET {
public:
    std::unique_ptr<JSPRITE> corner;      // bottom-right piece, hangs below-right
    std::unique_ptr<JSPRITE> bottomEdge;
    std::unique_ptr<JSPRITE> rightEdge;
    std::unique_ptr<JSPRITE> body;
    std::unique_ptr<JBUTTONMAP4> pocketButton;
    float offsetX = 20.0f;  // the inner corner, where the four parts meet
    float offsetY = 20.0f;
    int pocketWidth = 0;
    int pocketHeight = 0;
    int innerWidth = 0;     // offset of the fully open pocket
    int innerHeight = 0;
    bool open = false;
    int slide = 0;          // 1 opening, -1 closing

    // Closed, sized for the current screen.
    PUZZLE_POCKET();

    // 1 when the button toggled the pocket, -2 while it is held down, else 0.
    int Update();
    void Render();
    void RenderButton();
    bool MouseInPocket() const;
    // Added to the stored place of every piece in the pocket: 0 when fully open.
    float SlideX() const { return offsetX - static_cast<float>(innerWidth); }
    float SlideY() const { return offsetY - static_cast<float>(innerHeight); }

private:
    int cornerW = 0;
    int cornerH = 0;

    void Toggle();
};
