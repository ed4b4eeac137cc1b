#pragma once
// The score on the score panel: rolls to each new value in two seconds.
namespace QAL {
class JFONT;
}

namespace GAME {

class PUZZLE_SCORE {
public:
    float shown = 0.0f;
    int target = 0;
    float speed = 0.0f;   // points per second while rolling

    explicit PUZZLE_SCORE(QAL::JFONT* font = nullptr) : font(font) {}

    // Nothing for 0 or less.
    void SetScore(int v);
    void Update();
    void Render(int x, int y);
    void SetSize(float s) { size = s; }
    void SetColor(int argb) { color = argb; }

private:
    QAL::JFONT* font;
    float size = 1.0f;
    int color = static_cast<int>(0xFFFFFFFFu);
};

} // namespace GAME
