#pragma once
// The game's mouse cursor: follows the pointer and is drawn last, together
// with the black bars that hide everything outside the logical screen.
#include <memory>

#include "ST/core/ST_INPUT.h"
#include "ST/gfx/JSPRITE.h"

class JMOUSEB : public JSPRITE {
public:
    std::unique_ptr<JSPRITE> bar;  // opaque black, stretched over each bar
    QAL::ST_INPUT* input = nullptr;

    explicit JMOUSEB(const char* file);

    int Update(int, float) override;
    // The bars, then the cursor; returns 1.
    int Render(int) override;

private:
    void RenderBars();
    void RenderBar(int x, int y, int w, int h);
};
