#pragma once
// The floating picture's frame: a small copy of the whole picture that the
// player drags about, with three size buttons along its top edge and a
// close button at its top-right corner. The puzzle draws the picture in
// it; the frame draws its buttons and says what the pointer did.
#include <memory>

#include "ST/core/ST_INPUT.h"
#include "ST/gfx/STO.h"
#include "ST/widgets/JBUTTONMAP4.h"

namespace GAME {

class FLUING_FRAME : public JST::STO {
public:
    // Update's answers besides 0 (the pointer is elsewhere).
    enum RESULT { SIZE_1 = 1, SIZE_2 = 2, SIZE_3 = 3, DRAG = 4, CLOSE = 5, OVER = -3 };

    QAL::ST_INPUT* input = nullptr;
    std::unique_ptr<JBUTTONMAP4> sizeButton1, sizeButton2, sizeButton3;
    std::unique_ptr<JBUTTONMAP4> closeButton;
    int pictureWidth = 0;
    int pictureHeight = 0;
    int shownWidth = 0;
    int shownHeight = 0;
    float frameScale = 0.6f;  // 0.3 per size step
    bool dragging = false;

    // The buttons come from the pack that is current.
    FLUING_FRAME(int pictureW, int pictureH);

    int Update(int, float) override;
    int Render(int) override;
    int Message(int) override { return 1; }
    using JST::STO::SetSize;
    void SetSize(int step);
    void SetPos(int x, int y);
    void Move(int dx, int dy);
    // Keeps the frame on the screen and puts its buttons along its edge.
    void Repos();
};

} // namespace GAME
