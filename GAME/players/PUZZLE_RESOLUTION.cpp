#include "GAME/players/PUZZLE_RESOLUTION.h"

#include <string>

#include "GAME/shared/SharedArt.h"
#include "GAME/context/CONTEXT.h"
#include "ST/widgets/BUTTONACT.h"
#include "GAME/players/WindowParts.h"
#include "ST/app/ST_GAME.h"
#include "ST/core/Trace.h"
#include "ST/files/PACK_SCOPE.h"
#include "ST/files/PackPasswords.h"

namespace GAME {

namespace {

// Offered only when the desktop is larger both ways.
bool Offered(JST::iPOINT desktop, int w, int h)
{
    return desktop.x > w && desktop.y > h;
}

} // namespace

PUZZLE_RESOLUTION::PUZZLE_RESOLUTION(QAL::JFONT* f, PUZZLE_PLAYER_PROFILE* r)
    : MODAL_WINDOW(Ctx().res.chSTBACK, std::make_unique<BUTTONACT>(Ctx().res.chBUTTON_OK, nullptr),
                   std::make_unique<JBUTTONMAP4>(Ctx().res.chBUTTON_CANCEL)),
      record(r), font(f)
{
    QAL::Trace("PUZZLE_RESOLUTION::PUZZLE_RESOLUTION() ");
    saved.screen = record->screen;
    saved.fullScreen = record->fullScreen;
    const JST::iPOINT desktop = QAL::TheGame()->systemRes;
    optFullScreen = std::make_unique<CHEBOX_TEXT>(TextOr(Ctx().text.chTEXT_DIALOG_SELECT_RESOLUTION_FULL_SCREEN), font);
    optXga = std::make_unique<CHEBOX_TEXT>(TextOr(Ctx().text.chTEXT_DIALOG_SELECT_RESOLUTION_XGA), font);
    if (Offered(desktop, 1440, 900))
        optMacAir = std::make_unique<CHEBOX_TEXT>(TextOr(Ctx().text.chTEXT_DIALOG_SELECT_RESOLUTION_MAC_AIR), font);
    if (Offered(desktop, 1920, 1080))
        optFullHd = std::make_unique<CHEBOX_TEXT>(TextOr(Ctx().text.chTEXT_DIALOG_SELECT_RESOLUTION_FULL_HD), font);
    optSystem =
        std::make_unique<CHEBOX_TEXT>(std::string(TextOr(Ctx().text.chTEXT_DIALOG_SELECT_RESOLUTION_SYSTEM)) + "\n(" +
                                          std::to_string(desktop.x) + "x" + std::to_string(desktop.y) + ")",
                                      font);
    titlePicture = std::make_unique<JSPRITE>(Ctx().res.chRESOLUTION_FON, 0);
    ChangeResolution(record->screen);
    if (record->fullScreen)
        optFullScreen->SetChecked(true);
    Reset();
    QAL::Trace("PUZZLE_RESOLUTION::PUZZLE_RESOLUTION() OK");
}

PUZZLE_RESOLUTION::~PUZZLE_RESOLUTION() = default;

void PUZZLE_RESOLUTION::Layout(int x, int y)
{
    optFullScreen->SetPos(x - 250, y + 90);
    optXga->SetPos(x + 100, y + 20);
    if (optMacAir)
        optMacAir->SetPos(x + 100, y - 50);
    if (optFullHd)
        optFullHd->SetPos(x + 100, y - 120);
    optSystem->SetPos(x + 100, y + 90);
    titlePicture->SetPos(x - 140, y - 70);
    PlaceButtons(x, static_cast<int>(y + QuadH(*this) * Ctx().cfg.BUTTONSOKANDCANCELINDENTY));
    if (confirm)
        confirm->Reset();
}

void PUZZLE_RESOLUTION::DeselectAllResolution()
{
    for (CHEBOX_TEXT* o : {optXga.get(), optMacAir.get(), optFullHd.get(), optSystem.get()})
        if (o != nullptr)
            o->SetChecked(false);
}

void PUZZLE_RESOLUTION::ChangeResolution(int screenRes)
{
    DeselectAllResolution();
    switch (screenRes) {
    case QAL::JENUM::SCREEN_RES_1440x900:
        if (optMacAir)
            optMacAir->SetChecked(true);
        break;
    case QAL::JENUM::SCREEN_RES_1920x1080:
        if (optFullHd)
            optFullHd->SetChecked(true);
        break;
    case QAL::JENUM::SCREEN_RES_1024x768:
        optXga->SetChecked(true);
        break;
    default:
        optSystem->SetChecked(true);
        optFullScreen->SetChecked(QAL::TheGame()->fullScreen);
        break;
    }
}

bool PUZZLE_RESOLUTION::Unchanged() const
{
    return record->screen == saved.screen && record->fullScreen == saved.fullScreen;
}

int PUZZLE_RESOLUTION::Update(int, float)
{
    if (confirm)
        return UpdateConfirm();
    UpdateOptions();
    // The system size is always full screen: the switch is locked on then.
    if (!optSystem->IsChecked() && optFullScreen->Update() != 0) {
        record->fullScreen = optFullScreen->IsChecked();
        return FULL_SCREEN_TOGGLED;
    }
    MODAL_WINDOW::Update();
    if (Result() == WINDOW_RESULT::OK) {
        if (Unchanged())
            return CLOSED_UNCHANGED;
        const QAL::PACK_SCOPE gui(Ctx().res.C_NAME_PACK_GUI, C_PAS_GUI);
        confirm = std::make_unique<APPLY_RESOLUTION>();
        return APPLY;
    }
    if (Result() == WINDOW_RESULT::CANCEL) {
        record->screen = saved.screen;
        record->fullScreen = saved.fullScreen;
        return CLOSED;
    }
    return NOTHING;
}

int PUZZLE_RESOLUTION::UpdateConfirm()
{
    const int r = confirm->Update();
    if (r == APPLY_RESOLUTION::KEPT) {
        confirm.reset();
        return CLOSED;
    }
    if (r != APPLY_RESOLUTION::GO_BACK)
        return NOTHING;
    record->screen = saved.screen;
    record->fullScreen = saved.fullScreen;
    confirm.reset();
    ChangeResolution(record->screen);
    if (record->fullScreen)
        optFullScreen->SetChecked(true);
    return APPLY;
}

void PUZZLE_RESOLUTION::Choose(CHEBOX_TEXT& option, int screenRes)
{
    DeselectAllResolution();
    option.SetChecked(true);
    record->screen = screenRes;
}

void PUZZLE_RESOLUTION::UpdateOptions()
{
    if (optXga->Update() != 0)
        Choose(*optXga, QAL::JENUM::SCREEN_RES_1024x768);
    if (optMacAir && optMacAir->Update() != 0)
        Choose(*optMacAir, QAL::JENUM::SCREEN_RES_1440x900);
    if (optFullHd && optFullHd->Update() != 0)
        Choose(*optFullHd, QAL::JENUM::SCREEN_RES_1920x1080);
    if (optSystem->Update() != 0) {
        Choose(*optSystem, QAL::JENUM::SCREEN_RES_DESKTOP);
        optFullScreen->SetChecked(true);
        record->fullScreen = true;
    }
}

void PUZZLE_RESOLUTION::RenderContents()
{
    titlePicture->Render(0);
    RenderTitle(TextOr(Ctx().text.chTEXT_DIALOG_SELECT_RESOLUTION_HEADER), static_cast<int>(pos.y) - 230);
    if (font != nullptr)
        font->SetColor(Ctx().cfg.C_FONT_MAIN_COLOR);
    for (CHEBOX_TEXT* o : {optXga.get(), optMacAir.get(), optFullHd.get(), optSystem.get(), optFullScreen.get()})
        if (o != nullptr)
            o->Render();
}

void PUZZLE_RESOLUTION::RenderOver()
{
    // Over its own shade: the question stands apart from the choice under it.
    if (confirm)
        confirm->Render();
}

} // namespace GAME
