#include "GAME/screens/PLAY_PANEL.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "GAME/shared/SharedArt.h"
#include "GAME/context/CONTEXT.h"
#include "ST/app/ST_GAME.h"
#include "ST/core/JENUM.h"
#include "ST/core/ST_APP.h"
#include "ST/core/Trace.h"
#include "ST/gfx/QALGFX.h"

namespace {

constexpr float REST_SIZE = 0.7f;  // a button's size far from the pointer
constexpr float REACH = 0.7f;      // in button heights: closer than this, it swells
constexpr float RISE = 45.0f;      // pixels per unit of nearness
constexpr float SHOVE = 20.0f;     // how far a swelling button pushes its neighbours
constexpr float ART_TOP_CUT = 0.05f;  // of the panel art, hidden above its rim
constexpr int BOTTOM_GAP = 4;      // pixels between a resting button and the screen's edge
constexpr uint32_t TIP_TEXT = 0xFFFFFFFFu;  // on the tips' dark box

std::unique_ptr<BUTTONACT> Make(const char* sprite, const char* caption)
{
    auto b = std::make_unique<BUTTONACT>(sprite, nullptr);
    b->tipFont = comix;
    b->tipText = caption != nullptr ? caption : "";
    b->tipThird = 0x88000000u;  // the caption colour; the tip itself uses the font's
    b->tipFill = 0x88000000u;
    b->tipBorder = 0xFFFFCC00u;
    b->SetSize(REST_SIZE);
    return b;
}

// One button of the bar: where it sits, what it reports and whom it pushes
// aside when it swells (codes, 0 for none).
struct SLOT {
    std::unique_ptr<BUTTONACT> PLAY_PANEL::*button;
    float x;  // from the panel's centre
    int code;
    int left;
    int right;
};

// In the order the buttons take the mouse: the first one clicked or held
// ends the frame for those after it.
const SLOT kSlots[] = {
    {&PLAY_PANEL::settingsButton, 212.5f, PLAY_PANEL::SETTINGS, 0, PLAY_PANEL::EXIT},
    {&PLAY_PANEL::magnifierButton, -170.0f, PLAY_PANEL::MAGNIFIER, PLAY_PANEL::PICTURE_VIEW, PLAY_PANEL::BORDER_VIEW},
    {&PLAY_PANEL::sortButton, 85.0f, PLAY_PANEL::SORT, PLAY_PANEL::HINT, 0},
    {&PLAY_PANEL::flyButton, -340.0f, PLAY_PANEL::FLOATING_PICTURE, 0, PLAY_PANEL::PICTURE_VIEW},
    {&PLAY_PANEL::hintButton, 0.0f, PLAY_PANEL::HINT, PLAY_PANEL::BORDER_VIEW, PLAY_PANEL::SORT},
    {&PLAY_PANEL::borderButton, -85.0f, PLAY_PANEL::BORDER_VIEW, PLAY_PANEL::MAGNIFIER, PLAY_PANEL::HINT},
    {&PLAY_PANEL::exitButton, 306.0f, PLAY_PANEL::EXIT, PLAY_PANEL::SETTINGS, 0},
    {&PLAY_PANEL::pictureButton, -255.0f, PLAY_PANEL::PICTURE_VIEW, PLAY_PANEL::FLOATING_PICTURE,
     PLAY_PANEL::MAGNIFIER},
};

// Drawn back to front in a fixed order, so a swollen button may cover its
// neighbour but the order never changes under the pointer.
const int kDrawOrder[] = {PLAY_PANEL::EXIT,      PLAY_PANEL::BORDER_VIEW,      PLAY_PANEL::PICTURE_VIEW,
                          PLAY_PANEL::HINT,      PLAY_PANEL::FLOATING_PICTURE, PLAY_PANEL::SORT,
                          PLAY_PANEL::MAGNIFIER, PLAY_PANEL::SETTINGS};

// Near the pointer a button grows from 0.7 to 1.4, rises and pushes its
// neighbours aside; the shifts add up and Repos clears them next frame.
void Swell(PLAY_PANEL& panel, const SLOT& slot, float d)
{
    BUTTONACT& b = *(panel.*slot.button);
    if (d >= REACH) {
        b.SetSize(REST_SIZE);
        return;
    }
    b.SetSize(1.4f - d);
    b.Move(0, -static_cast<int>((REACH - d) * RISE));
    const int shove = static_cast<int>((REACH - d) * SHOVE);
    if (BUTTONACT* left = panel.Button(slot.left))
        left->Move(-shove, 0);
    if (BUTTONACT* right = panel.Button(slot.right))
        right->Move(shove, 0);
}

int UpdateButton(PLAY_PANEL& panel, const SLOT& slot, int mx, int my)
{
    BUTTONACT& b = *(panel.*slot.button);
    Swell(panel, slot, b.HowFarPsnt(mx, my));
    if (b.Update(0, 0.0f) == 1) {
        // The controller pushes the border button again if the view stays on.
        if (slot.code == PLAY_PANEL::BORDER_VIEW)
            b.Activate(true);
        return slot.code;
    }
    // A pushed button never shows the pressed state, yet a press on it must
    // not reach the pieces either.
    if (b.GetState() == BUTTONACT::STATE_PRESSED || b.armed)
        return PLAY_PANEL::HELD;
    return PLAY_PANEL::NONE;
}

} // namespace

PLAY_PANEL::PLAY_PANEL(const char* sprite) : JSPRITE(sprite, 0), input(QAL::TheGame()->GetInput())
{
    SetTexelCoord(0.0f, ART_TOP_CUT, 1.0f, 1.0f);
    exitButton = Make(GAME::Ctx().res.chBUTTONDOOR, GAME::Ctx().text.chTEXT_PLAY_PANEL_EXIT);
    borderButton = Make(GAME::Ctx().res.chBUTTONBORDER, GAME::Ctx().text.chTEXT_PLAY_PANEL_BORDER);
    pictureButton = Make(GAME::Ctx().res.chBUTTONFRAME, GAME::Ctx().text.chTEXT_PLAY_PANEL_ISO);
    hintButton = Make(GAME::Ctx().res.chBUTTONHELP, GAME::Ctx().text.chTEXT_PLAY_PANEL_HELP);
    flyButton = Make(GAME::Ctx().res.chBUTTONFLY, GAME::Ctx().text.chTEXT_PLAY_PANEL_FLY);
    sortButton = Make(GAME::Ctx().res.chBUTTONSORT, GAME::Ctx().text.chTEXT_PLAY_PANEL_SORT);
    magnifierButton = Make(GAME::Ctx().res.chBUTTONMAG, GAME::Ctx().text.chTEXT_PLAY_PANEL_MAG);
    settingsButton = Make(GAME::Ctx().res.chBUTTONSETTINGS, GAME::Ctx().text.chTEXT_PLAY_PANEL_SETTINGS);
    Repos();
    QAL::Trace("init player panel");
}

BUTTONACT* PLAY_PANEL::Button(int n) const
{
    for (const SLOT& s : kSlots)
        if (s.code == n)
            return (this->*s.button).get();
    return nullptr;
}

void PLAY_PANEL::SetPos(int x, int y)
{
    JSPRITE::SetPos(x, y);
    Repos();
}

// The bar hangs below the screen's edge; on a short screen the row of
// buttons would go with it, so it rises just enough to show them whole.
void PLAY_PANEL::Repos()
{
    int tallest = 0;
    for (const SLOT& s : kSlots)
        tallest = std::max(tallest, (this->*s.button)->frameSize.y);
    const float bottom = pos.y + REST_SIZE * static_cast<float>(tallest) / 2.0f + BOTTOM_GAP;
    const float lift = std::max(0.0f, std::ceil(bottom - static_cast<float>(QAL::TheGame()->GetScreenHeight())));
    for (const SLOT& s : kSlots)
        (this->*s.button)->pos = {pos.x + s.x, pos.y - lift};
}

int PLAY_PANEL::Update(int, float)
{
    if (!active)
        return NONE;
    const int mx = input->GetMouseX();
    const int my = input->GetMouseY();
    Repos();
    if (input->Key(QAL::JENUM::KEY_ESCAPE) == 1)
        return EXIT;
    for (const SLOT& s : kSlots)
        if (const int r = UpdateButton(*this, s, mx, my); r != NONE)
            return r;
    return NONE;
}

// The tools a player switches on and off; settings has no on state.
void PLAY_PANEL::PushButton(int n)
{
    if (n >= PICTURE_VIEW && n <= MAGNIFIER)
        Button(n)->Activate(false);
}

void PLAY_PANEL::DropButton(int n)
{
    if (n < PICTURE_VIEW || n > MAGNIFIER)
        return;
    BUTTONACT& b = *Button(n);
    b.Activate(true);
    if (n == PICTURE_VIEW || n == BORDER_VIEW)
        b.SetState(BUTTONACT::STATE_NORMAL);
}

// A tip left over from the last active frame would hang over the win.
void PLAY_PANEL::Deactivate()
{
    active = false;
    for (const SLOT& s : kSlots)
        (this->*s.button)->tipShown = false;
}

int PLAY_PANEL::Render(int)
{
    if (gfx != nullptr)
        gfx->SetAnisotropic(true);
    JSPRITE::Render(0);
    for (int n : kDrawOrder)
        Button(n)->Render(0);
    if (gfx != nullptr)
        gfx->SetAnisotropic(false);
    return 0;
}

void PLAY_PANEL::PostRender()
{
    if (comix != nullptr)
        comix->SetColor(static_cast<int>(TIP_TEXT));
    for (int n : kDrawOrder)
        Button(n)->RenderTip();
}
