#include "GAME/screens/FRAME.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "GAME/context/CONTEXT.h"
#include "ST/app/ST_GAME.h"
#include "ST/core/ST_APP.h"
#include "ST/core/Trace.h"

namespace {

constexpr int kFewestRandom = 3;
constexpr int kMostRandom = 12;

} // namespace

FRAME::FRAME(const char* thumbnail, int amount, bool rotation) : JBUTTON(thumbnail)
{
    Prepare(thumbnail, rotation);
    // A damaged list may ask for less than nothing: a random cut then.
    if (amount < 0) {
        QAL::Trace("Negative amount for " + thumbPath + ", a random count instead");
        amount = 0;
    }
    int shown = amount;
    if (amount != 0) {
        shortSide = GetMinFromCount(amount);
    } else {
        shortSide = QAL::TheGame()->GetRandom().GetRandomI(kFewestRandom, kMostRandom, 0);
        shown = GetCountFromMin(shortSide);
    }
    info = std::make_unique<FRAME_INFO>(shown, -1, rotation);
}

FRAME::FRAME(const char* thumbnail, bool rotation, int shortSide) : JBUTTON(thumbnail)
{
    Prepare(thumbnail, rotation);
    this->shortSide = shortSide;
    info = std::make_unique<FRAME_INFO>(GetCountFromMin(shortSide), -1, rotation);
}

FRAME::~FRAME() = default;

void FRAME::Prepare(const char* thumbnail, bool rotation)
{
    CompressTexture();
    thumbPath = thumbnail != nullptr ? thumbnail : "";
    angle = QAL::TheGame()->GetRandom().GetRandomF(-GAME::Ctx().cfg.C_BOOKMAXFRAMEROTATION,
                                                   GAME::Ctx().cfg.C_BOOKMAXFRAMEROTATION, 0);
    this->rotation = rotation;
}

float FRAME::LongSide() const
{
    return static_cast<float>(std::max({size.x, size.y, 1}));
}

float FRAME::ShortSide() const
{
    return static_cast<float>(std::max(std::min(size.x, size.y), 1));
}

int FRAME::GetCountFromMin(int m) const
{
    const float ratio = LongSide() / ShortSide();
    return m * static_cast<int>(static_cast<float>(m) * ratio + 0.5f);
}

// The long side x solves d·x² = n for the shape d = short / long; the short
// side follows from it, and the smaller of the two wins.
int FRAME::GetMinFromCount(int n) const
{
    if (n <= 0)
        return 0;
    const float d = ShortSide() / LongSide();
    const float discriminant = 4.0f * d * static_cast<float>(n);
    std::ostringstream line;
    line << "D" << "= " << discriminant;
    QAL::Trace(line.str());
    const int longSide = std::max(static_cast<int>(std::sqrt(discriminant) / (2.0f * d)), 1);
    const int shortSide = n / longSide;
    return std::min(shortSide, longSide);
}

void FRAME::RenderHint(bool)
{
    if (info != nullptr)
        info->Render(*this);
}
