#pragma once
// The points of a join, growing where they appeared for one second.
#include <string>

#include "ST/gfx/STE.h"

namespace QAL {
class JFONT;
}

namespace GAME {

class PUZZLE_EXPENSE : public JST::STE {
public:
    static constexpr float LIFE = 1.0f;

    QAL::JFONT* font;  // not owned
    std::string text;
    float life = LIFE;
    float phase = 0.0f;

    PUZZLE_EXPENSE(QAL::JFONT* f, const std::string& t, int x, int y);
    int Update() override;
    void Render() override;
};

} // namespace GAME
