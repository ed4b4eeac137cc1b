#pragma once
// The four play-field colours as swatches in a row; the chosen one sits on
// a shadow.
#include <array>
#include <cstdint>
#include <memory>

#include "ST/gfx/JSPRITE.h"
#include "ST/widgets/JBUTTON.h"

namespace GAME {

class CHOICE_COLOR {
public:
    static constexpr int COUNT = 4;
    static constexpr int SWATCH = 75;  // pixels, square
    static constexpr int STEP = 95;    // from one swatch to the next

    std::array<std::unique_ptr<JBUTTON>, COUNT> swatch;
    std::unique_ptr<JSPRITE> fill;
    std::unique_ptr<JSPRITE> shadow;
    int selected = 0;
    int x = 0;  // the first swatch
    int y = 0;
    std::array<uint32_t, COUNT> colours{};

    // Selects the configured colour equal to current, or the first when
    // none is.
    explicit CHOICE_COLOR(uint32_t current);

    // Swatch i at (x + STEP * i, y).
    void SetPos(int x, int y);
    // The index of a swatch clicked in this update (now selected), or -1.
    int Update();
    void Render();
};

} // namespace GAME
