#pragma once
// A bonus picture that rises and fades out over a second where it was won.
#include "ST/gfx/STE.h"

class JSPRITE;

namespace GAME {

class BONUS : public JST::STE {
public:
    static constexpr float LIFE = 1.0f;

    JSPRITE* sprite;  // not owned
    float life = LIFE;

    BONUS(JSPRITE* picture, int x, int y);
    int Update() override;
    void Render() override;
};

} // namespace GAME
