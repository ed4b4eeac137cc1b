#include "GAME/scores/JDIALOGWIN.h"

#include <algorithm>
#include <cstdio>

#include "GAME/shared/SharedArt.h"
#include "GAME/shared/Sounds.h"
#include "GAME/context/CONTEXT.h"
#include "GAME/scores/TROPHY_ART.h"
#include "GAME/scores/TROPHY_RULES.h"
#include "ST/core/JENUM.h"
#include "ST/core/ST_APP.h"
#include "ST/core/Trace.h"
#include "ST/files/PACK_SCOPE.h"
#include "ST/files/PackPasswords.h"

namespace GAME {
namespace {

// The shared badge is drawn here at its own place; everyone else's stays.
void RenderBadge(JSPRITE& badge, JST::iPOINT size, float x, float y)
{
    const QAL::QAL4 quad = badge.quad;
    const JST::iPOINT hot = badge.hotSpot;
    const JST::fPOINT scale = badge.scale;
    badge.SetSizePix(size.x, size.y);
    badge.SetHotSpot(0, size.y / 2);
    badge.scale = {1.0f, 1.0f};
    badge.Render(x, y);
    badge.quad = quad;
    badge.hotSpot = hot;
    badge.scale = scale;
}

} // namespace

JDIALOGWIN::JDIALOGWIN(const char* background, const char*, QAL::JFONT* f, REG* r, int a, int b, int c, int d)
    : MODAL_WINDOW(background, std::make_unique<BUTTONACT>(Ctx().res.chBUTTON_OK, nullptr), nullptr), font(f),
      record(r != nullptr ? r : new REG()), layout{a, b, c, d}
{
    QAL::Trace("JDIALOGWIN::JDIALOGWIN()");
    header = std::make_unique<JSPRITE>(Ctx().res.chWINPIC, 0);
    header->CalculateHotSpot(QAL::JENUM::HOT_CENTER_TOP);
    replayButton = std::make_unique<BUTTONACT>(Ctx().res.chBUTTON_REPLAY, nullptr);
    for (BUTTONACT* button : {&Back(), replayButton.get()}) {
        button->SetOver(eButtonOver);
        button->tipFont = comix;
    }
    Back().tipText = Ctx().text.chTEXT_DIALOG_WIN_RETURN != nullptr ? Ctx().text.chTEXT_DIALOG_WIN_RETURN : "";
    replayButton->tipText = Ctx().text.chTEXT_DIALOG_WIN_REPEAT != nullptr ? Ctx().text.chTEXT_DIALOG_WIN_REPEAT : "";
    MakeTrophies();
    Reset();
    QAL::Trace("JDIALOGWIN::JDIALOGWIN()   OK");
}

// Back on the right, replay on the left; the header goes up to make room
// for trophies.
void JDIALOGWIN::Layout(int x, int y)
{
    const int H = QuadHeight();
    bool earned = false;
    for (int t = 0; t < TROPHY_RULES::FAMILIES; ++t)
        earned = earned || (*record)[REG::FIRST_TROPHY + t] != 0;
    header->SetPos(x, earned ? y - H / 3 : y - H / 4);
    const int buttonsY = y + H / 2 - okButton->QuadHeight() / 4;
    const int apart = Back().GetW() / 2 + 12;
    okButton->SetPos(x + apart, buttonsY);
    replayButton->SetPos(x - apart, buttonsY);
    PlaceTrophies();
}

JDIALOGWIN::~JDIALOGWIN()
{
    QAL::Trace("JDIALOGWIN::~JDIALOGWIN()");
    trophies.clear();
    record.reset();
    header.reset();
    okButton.reset();
    replayButton.reset();
    QAL::Trace("JDIALOGWIN::~JDIALOGWIN()  OK");
}

void JDIALOGWIN::MakeTrophies()
{
    const QAL::PACK_SCOPE pack(Ctx().res.C_NAME_PACK_TROFEI, C_PAS_TROFEI);
    for (int family = 0; family < TROPHY_RULES::FAMILIES; ++family) {
        const int level = (*record)[REG::FIRST_TROPHY + family];
        if (level == 0)
            continue;
        const std::string image = TROPHY_ART::Image(family, level);
        if (family == TROPHY_RULES::INCONSTANCY)
            QAL::Trace("BICH!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
        QAL::Trace(image);
        auto icon = std::make_unique<TROFEI>(image.c_str(), TROFEI::HINT_UNDER_ICON);
        icon->hint = TROPHY_ART::WindowHint(family);
        icon->font = comix;
        trophies.push_back(std::move(icon));
    }
}

JDIALOGWIN::SLOTS JDIALOGWIN::TrophySlots(int n, int w, int h, float x, float y, float bottom)
{
    SLOTS slots;
    if (n <= 0)
        return slots;
    const int rows = n >= 4 ? 2 : 1;
    // Narrow enough for the row pitch, and both rows above `bottom`.
    float scale = 1.0f;
    if (w > ICON_PITCH - ICON_GAP)
        scale = static_cast<float>(ICON_PITCH - ICON_GAP) / static_cast<float>(w);
    const float top = y + FIRST_ROW;
    const float room = bottom - top;  // from the first row's centre
    if (h > 0 && rows == 1)
        scale = std::min(scale, std::max(room, 1.0f) * 2.0f / static_cast<float>(h));
    if (h > 0 && rows == 2) {
        // The second row is a whole icon and a gap below the first, or the
        // usual pitch when that is more.
        scale = std::min(scale, std::max(room - ICON_GAP, 1.0f) / (1.5f * static_cast<float>(h)));
        if (scale * static_cast<float>(h) + ICON_GAP < ROW_PITCH)
            scale = std::min(scale, std::max(room - ROW_PITCH, 1.0f) * 2.0f / static_cast<float>(h));
    }
    slots.scale = std::min(scale, 1.0f);
    const float sh = static_cast<float>(h) * slots.scale;
    const float second = top + std::max(static_cast<float>(ROW_PITCH), sh + ICON_GAP);
    const float half = ICON_PITCH / 2.0f;
    if (n < 4) {
        // Odd: one in the middle, then pairs; even: pairs about the middle.
        float offset = n % 2 == 1 ? 0.0f : half;
        if (n % 2 == 1) {
            slots.at.push_back({x, top});
            offset = ICON_PITCH;
        }
        while (static_cast<int>(slots.at.size()) < n) {
            slots.at.push_back({x + offset, top});
            if (static_cast<int>(slots.at.size()) < n)
                slots.at.push_back({x - offset, top});
            offset += ICON_PITCH;
        }
        return slots;
    }
    slots.at = {{x + half, top}, {x - half, top}, {x + 3 * half, top}, {x - 3 * half, top}};
    if (n == 5 || n == 7)
        slots.at.push_back({x, second});
    if (n >= 6) {
        slots.at.insert(slots.at.begin() + 4, {x + ICON_PITCH, second});
        slots.at.insert(slots.at.begin() + 5, {x - ICON_PITCH, second});
    }
    slots.at.resize(static_cast<size_t>(std::min(n, 7)));
    return slots;
}

void JDIALOGWIN::PlaceTrophies()
{
    if (trophies.empty())
        return;
    int w = 0, h = 0;
    for (const auto& t : trophies) {
        w = std::max(w, t->size.x);
        h = std::max(h, t->size.y);
    }
    // The hints hang below the icons: keep them clear of the buttons.
    const float line = comix != nullptr ? static_cast<float>(comix->height) : 24.0f;
    const float bottom = okButton->pos.y - static_cast<float>(okButton->QuadHeight()) / 2 - line;
    const SLOTS slots = TrophySlots(static_cast<int>(trophies.size()), w, h, pos.x, pos.y, bottom);
    for (size_t i = 0; i < trophies.size() && i < slots.at.size(); ++i) {
        trophies[i]->SetPos(static_cast<int>(slots.at[i].x), static_cast<int>(slots.at[i].y));
        trophies[i]->scale = {slots.scale, slots.scale};
    }
}

std::string JDIALOGWIN::TimeText(int hours, int minutes, int seconds)
{
    char text[48];
    if (hours != 0)
        std::snprintf(text, sizeof text, "%0*i:%0*i:%0*i", 2, hours, 2, minutes, 2, seconds);
    else
        std::snprintf(text, sizeof text, "%0*i:%0*i", 2, minutes, 2, seconds);
    return text;
}

int JDIALOGWIN::Update(int, float)
{
    MODAL_WINDOW::Update();
    if (Result() != WINDOW_RESULT::NONE)
        return BACK;
    if (replayButton->Update(0, 0.0f) == 1) {
        PlaySound(eButton);
        return REPLAY;
    }
    for (auto& t : trophies)
        t->Update();
    return STILL_OPEN;
}

void JDIALOGWIN::RenderFigures()
{
    const REG& r = *record;
    const int px = static_cast<int>(header->pos.x), py = static_cast<int>(header->pos.y);
    if (comix != nullptr) {
        comix->SetColor(Ctx().cfg.C_FONT_MAIN_COLOR);
        comix->align = QAL::JENUM::HOT_CENTER;
        comix->Rende(px - 130, py + 20,
                     Ctx().text.chTEXT_DIALOG_WIN_AMOUNT != nullptr ? Ctx().text.chTEXT_DIALOG_WIN_AMOUNT : "");
        comix->align = QAL::JENUM::HOT_CENTER;
        comix->Rende(px + 130, py + 20,
                     Ctx().text.chTEXT_DIALOG_WIN_SCORE != nullptr ? Ctx().text.chTEXT_DIALOG_WIN_SCORE : "");
        comix->align = QAL::JENUM::HOT_CENTER;
        comix->Rende(px, py + 230,
                     Ctx().text.chTEXT_DIALOG_WIN_TIME != nullptr ? Ctx().text.chTEXT_DIALOG_WIN_TIME : "");
    }
    if (big != nullptr) {
        big->SetColor(Ctx().cfg.C_FONT_MAIN_COLOR);
        big->align = QAL::JENUM::HOT_RIGHT_CENTER;
        big->Render(px - 110, py + 85, "%ix", r[REG::PIECES]);
    }
    JSPRITE* badge = r[REG::ROTATION] != 0 ? sprRotPzl : sprNotRotPzl;
    if (badge != nullptr && sprRotPzl != nullptr)
        RenderBadge(*badge, sprRotPzl->size, static_cast<float>(px - 110), static_cast<float>(py + 90));
    if (big != nullptr) {
        big->align = QAL::JENUM::HOT_CENTER;
        big->Render(px + 130, py + 85, "%i", r[REG::SCORE]);
        big->align = QAL::JENUM::HOT_CENTER;
        big->Rende(px, py + 175, TimeText(r[REG::HOURS], r[REG::MINUTES], r[REG::SECONDS]).c_str());
    }
}

void JDIALOGWIN::RenderContents()
{
    header->Render(0);
    RenderFigures();
}

void JDIALOGWIN::RenderOver()
{
    replayButton->Render(0);
    RenderTitle(Ctx().text.chTEXT_DIALOG_WIN_HEADER_1, static_cast<int>(header->pos.y) - 35);
    for (auto& t : trophies)
        t->Render();
    for (auto& t : trophies)
        t->RenderHint();
    RenderTips();
}

void JDIALOGWIN::RenderTips()
{
    Back().RenderTip();
    replayButton->RenderTip();
}

} // namespace GAME
