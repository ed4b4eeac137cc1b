#include "GAME/screens/FRAME_INFO.h"

#include <cmath>

#include "GAME/shared/SharedArt.h"
#include "GAME/context/CONTEXT.h"
#include "GAME/screens/FRAME.h"

namespace {

constexpr float kMarkTextScale = 0.75f;
constexpr int kMarkPadding = 5;     // text to plate edge
constexpr int kMarkRim = 2;
constexpr uint32_t kMarkPlate = 0xFFFFFDF6u;      // page white
constexpr uint32_t kMarkRimColour = 0xFF5BA35Bu;  // leaf green: done

// A shared sprite stretched over a rectangle, its colour and hot spot set for
// this draw; the colour is put back.
void Plate(JSPRITE& sprite, int left, int top, int w, int h, uint32_t colour)
{
    const int old = sprite.GetColor();
    sprite.SetColor(static_cast<int>(colour));
    sprite.SetSizePix(w, h);
    sprite.CalculateHotSpot(QAL::JENUM::HOT_LEFT_TOP);
    sprite.RenderMe(static_cast<float>(left), static_cast<float>(top), 1.0f, 1.0f, 0.0f, sprite.hotSpot.x,
                    sprite.hotSpot.y);
    sprite.SetColor(old);
}

void Stretch(JSPRITE& sprite, int w, int h, QAL::JENUM::HOT_SPOT hot)
{
    sprite.SetSizePix(w, h);
    sprite.CalculateHotSpot(hot);
}

} // namespace

FRAME_INFO::FRAME_INFO(int count, int percent, bool rotation) : count(count), rotation(rotation)
{
    if (comix != nullptr) {
        labelHeight = comix->GetStringHeight("9990") + 8;
        labelWidth = comix->GetStringLenght("9990") + 25;
    }
    SetPercent(percent);
}

// One width for every number, so the labels of a page line up.
void FRAME_INFO::SetPercent(int p)
{
    percent = p;
    percentWidth = 0;
    if (p >= 0 && comix != nullptr)
        percentWidth = comix->GetStringLenght("99%%") + 10;
}

void FRAME_INFO::Render(const FRAME& frame)
{
    const float w = frame.quad.v[2].x * frame.scale.x;
    const float h = frame.quad.v[2].y * frame.scale.y;
    const float x = frame.pos.x;
    const float y = frame.pos.y;
    const JST::iPOINT corner{static_cast<int>(x + w / 2 + 10), static_cast<int>(y + h / 2 + 48)};
    RenderCount(corner);
    if (percent >= 0)
        RenderPercent(PercentCorner(frame));
    if (frame.collected)
        RenderCollected(static_cast<int>(x - w / 2), static_cast<int>(y + h / 2));
}

// Hangs below the frame's bottom-right corner: the icon at the right end,
// the count right-aligned before it.
void FRAME_INFO::RenderCount(JST::iPOINT corner)
{
    const float cx = static_cast<float>(corner.x);
    const float cy = static_cast<float>(corner.y);
    if (sprInfoBack != nullptr) {
        Stretch(*sprInfoBack, labelWidth, labelHeight, QAL::JENUM::HOT_RIGHT_BOTTOM);
        sprInfoBack->Render(cx, cy, 0.0f);
    }
    if (JSPRITE* icon = rotation ? sprRotPzl : sprNotRotPzl) {
        Stretch(*icon, labelHeight, labelHeight, QAL::JENUM::HOT_RIGHT_BOTTOM);
        icon->Render(cx, cy, 0.0f);
    }
    if (comix != nullptr) {
        comix->SetColor(GAME::Ctx().cfg.C_FONT_MAIN_COLOR);
        comix->align = QAL::JENUM::HOT_RIGHT_BOTTOM;
        comix->Render(corner.x - labelHeight - 5, corner.y - 5, "%i", count);
    }
}

JST::iPOINT FRAME_INFO::PercentCorner(const FRAME& frame)
{
    const float w = frame.quad.v[2].x * frame.scale.x;
    const float h = frame.quad.v[2].y * frame.scale.y;
    // Rounded inwards: not a pixel off the picture.
    return {static_cast<int>(std::floor(frame.pos.x + w / 2)), static_cast<int>(std::ceil(frame.pos.y - h / 2))};
}

void FRAME_INFO::RenderPercent(JST::iPOINT corner)
{
    if (sprInfoBack != nullptr) {
        Stretch(*sprInfoBack, percentWidth, labelHeight, QAL::JENUM::HOT_RIGHT_TOP);
        sprInfoBack->Render(static_cast<float>(corner.x), static_cast<float>(corner.y), 0.0f);
    }
    if (comix != nullptr) {
        comix->SetColor(GAME::Ctx().cfg.C_FONT_MAIN_COLOR);
        comix->align = QAL::JENUM::HOT_RIGHT_TOP;
        comix->Render(corner.x - 5, corner.y + 5, "%i %%", percent);
    }
}

// A light plate with a green rim inside the picture's bottom-left corner,
// clear of the count below the frame and of the percentage above it. Dark
// text: the glyphs' dark outline blurs light text when it is scaled down.
void FRAME_INFO::RenderCollected(int frameLeft, int frameBottom)
{
    if (comix == nullptr || whiteSplain == nullptr || GAME::Ctx().text.chTEXT_FRAME_COLLECTED == nullptr ||
        GAME::Ctx().text.chTEXT_FRAME_COLLECTED[0] == '\0')
        return;
    const float oldSize = comix->GetSize();
    const int oldColour = comix->GetColor();
    comix->SetSize(kMarkTextScale);
    const auto scaled = [](int length) { return static_cast<int>(static_cast<float>(length) * kMarkTextScale); };
    const int textW = scaled(comix->GetStringLenght(GAME::Ctx().text.chTEXT_FRAME_COLLECTED));
    const int textH = scaled(comix->height);
    const int w = textW + 2 * kMarkPadding;
    const int h = textH + kMarkPadding;
    const int left = frameLeft - 4;
    const int top = frameBottom - 6 - h;
    if (sprInfoBack != nullptr)
        Plate(*sprInfoBack, left + 3, top + 3, w, h, static_cast<uint32_t>(sprInfoBack->GetColor()));
    Plate(*whiteSplain, left - kMarkRim, top - kMarkRim, w + 2 * kMarkRim, h + 2 * kMarkRim, kMarkRimColour);
    Plate(*whiteSplain, left, top, w, h, kMarkPlate);
    comix->SetColor(GAME::Ctx().cfg.C_FONT_MAIN_COLOR);
    comix->align = QAL::JENUM::HOT_LEFT_CENTER;
    comix->Rende(left + kMarkPadding, top + h / 2, GAME::Ctx().text.chTEXT_FRAME_COLLECTED);
    comix->SetSize(oldSize);
    comix->SetColor(oldColour);
}
