// The controller's layout for the current screen size, and its two
// drawing passes.
#include "GAME/screens/PUZZLE.h"

#include <cmath>

#include "GAME/shared/SharedArt.h"
#include "GAME/context/CONTEXT.h"
#include "GAME/players/PROFILE.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/screens/FRAME_CHOISE_GROUP.h"
#include "GAME/screens/PLAY_PANEL.h"
#include "GAME/screens/PUZZLE_BOOK.h"
#include "GAME/screens/PUZZLE_IMG_HCANGE_SCREEN.h"
#include "GAME/screens/PUZZLE_SAVEPANEL.h"
#include "GAME/puzzle/RECOVERY_FILE.h"
#include "ST/app/ST_GAME.h"
#include "ST/core/Trace.h"
#include "ST/gfx/JFONT.h"
#include "ST/gfx/PARTIC.h"
#include "ST/widgets/BUTTONACT.h"
#include "ST/widgets/JBUTTON.h"

namespace GAME {
namespace {

constexpr float kHalfPi = 1.5707963f;
constexpr int SIGN_MARGIN = 14;  // pixels between the change-player sign's words and its right edge

void FillScreen(JSPRITE& s, int w, int h)
{
    s.SetSizePix(w, h);
    s.SetTexelCoord(0.0f, 0.0f, 1.0f, 1.0f);
    s.CalculateHotSpot(QAL::JENUM::HOT_CENTER);
    s.SetPos(w / 2, h / 2);
}

int TexW(const JSPRITE& s) { return s.GetMyTexWidth(QAL::JENUM::POWER_OF_TWO_IMAGE); }
int TexH(const JSPRITE& s) { return s.GetMyTexHeight(QAL::JENUM::POWER_OF_TWO_IMAGE); }

} // namespace

void PUZZLE::Reset(QAL::JENUM::SCREEN_RES res)
{
    const int w = QAL::TheGame()->GetScreenWidth();
    const int h = QAL::TheGame()->GetScreenHeight();
    if (blackTranslucent != nullptr)
        FillScreen(*blackTranslucent, w, h);
    QAL::Trace("Reset puzzle");
    screenWidth = w;
    screenHeight = h;
    curRes = res;
    QAL::Trace("Reset panels");
    border->SetSizePix(TexW(*border), w);
    upperPanel->SetPos(w / 2, TexH(*upperPanel) / 2);
    changePlayerSign->SetPos(static_cast<int>(upperPanel->pos.x) + 360, static_cast<int>(upperPanel->pos.y) + 50);
    QAL::Trace("Reset buttons");
    LayoutMenuBar();
    QAL::Trace("Reset backs");
    QAL::Trace("dificult...");
    if (setupScreen)
        setupScreen->Reset();
    QAL::Trace("piece system...");
    if (engine != nullptr) {
        engine->SetClip(w, h);
        engine->Reset(setupScreen ? h - setupScreen->GetWidth() : h);
    }
    QAL::Trace("Reset player panel");
    if (playPanel)
        playPanel->SetPos(w / 2, static_cast<int>(static_cast<float>(h) * 0.97f));
    for (auto& g : groups)
        g->SetPos(w / 2, h / 2);
    if (ownGroup)
        ownGroup->SetPos(w / 2, h / 2);
    if (savePanel)
        savePanel->SetPos(w, h);
    GetDataDirectory();
    FillScreen(*background, w, h);
    LayoutCorners();
    book->Reset(w, h);
    ResetWindows();
    QAL::Trace("Reset puzzle ok");
}

void PUZZLE::LayoutMenuBar()
{
    const int w = screenWidth;
    const int h = screenHeight;
    downPanel->SetPos(w / 2, h - TexH(*downPanel) / 2);
    const int b = static_cast<int>(0.8f * static_cast<float>(playButton->GetW()));
    const int y = h - TexH(*downPanel) / 2;
    const struct {
        BUTTONACT* button;
        float k;
    } row[] = {{trophiesButton.get(), -3.2f}, {topButton.get(), -2.2f}, {scoresButton.get(), -1.2f},
               {playButton.get(), 0.0f},      {changeButton.get(), 1.2f}, {optionsButton.get(), 2.2f},
               {exitButton.get(), 3.2f}};
    for (const auto& r : row)
        r.button->SetPos(static_cast<int>(static_cast<float>(w) / 2 + r.k * static_cast<float>(b)), y);
}

void PUZZLE::LayoutCorners()
{
    const int h = screenHeight;
    for (JSPRITE* c : {leftCorner.get(), rightCorner.get()}) {
        const int th = TexH(*c);
        float s = 1.0f;
        if (h / 2 < th)
            s = static_cast<float>((h / 2 * 100) / th) / 100.0f;
        c->scale = {s, s};
    }
    leftCorner->CalculateHotSpot(QAL::JENUM::HOT_LEFT_BOTTOM);
    leftCorner->SetPos(0, h);
    rightCorner->CalculateHotSpot(QAL::JENUM::HOT_RIGHT_BOTTOM);
    rightCorner->SetPos(screenWidth, h);
}

void PUZZLE::RenderMenuBorder()
{
    border->CalculateHotSpot(QAL::JENUM::HOT_LEFT_TOP);
    border->Render(0.0f, 0.0f);
    border->Render(0.0f, static_cast<float>(screenHeight), -kHalfPi);
    border->CalculateHotSpot(QAL::JENUM::HOT_RIGHT_TOP);
    border->Render(static_cast<float>(screenWidth), 0.0f);
    border->Render(0.0f, 0.0f, -kHalfPi);
}

int PUZZLE::Render(int)
{
    if (mode != MODE_PLAY || engine == nullptr)
        return 0;
    background->Render(0);
    RenderMenuBorder();
    engine->Render(0);
    if (playPanel)
        playPanel->Render(0);
    return 0;
}

void PUZZLE::PostRender()
{
    if (mode == MODE_PLAY) {
        RenderWindows(LAYER::UNDER_TIPS);
        if (playPanel)
            playPanel->PostRender();
        if (engine != nullptr)
            engine->PostRender();
    } else if (mode == MODE_SETUP && setupScreen && engine != nullptr) {
        background->Render(0);
        // The border first: drawn last it would cover the panel's lower edge
        // with the sliders and buttons on it.
        RenderMenuBorder();
        setupScreen->Render(static_cast<int>(engine->distortion * 100.0f), engine->board.columns * engine->board.rows);
        engine->Render(0);
    } else {
        RenderMenu();
    }
    if (mode != MODE_PLAY && mode != MODE_SETUP)
        RenderBookPages();
    // The puzzle's layers are empty outside play.
    RenderWindows(LAYER::OVER_TIPS);
    RenderWindows(LAYER::HELP);
    RenderWindows(LAYER::NOTICE);
    snowCursor->Render(0);
    blowCursor->Render(0);
    if (!bookShown && mode == MODE_BOOK) {
        bookShown = true;
        QAL::Trace("Book shown");
    }
}

void PUZZLE::RenderMenu()
{
    background->Render(0);
    QAL::TheGame()->gfx.SetAnisotropic(true);
    leftCorner->Render(0);
    rightCorner->Render(0);
    QAL::TheGame()->gfx.SetAnisotropic(false);
    RenderMenuBorder();
    downPanel->Render(0);
    upperPanel->Render(0);
    changePlayerSign->Render(0);
    comix->SetColor(Ctx().cfg.C_FONT_MAIN_COLOR);
    comix->align = QAL::JENUM::HOT_LEFT_CENTER;
    // From beside the sign's icon to a margin short of its right edge.
    const int signX = static_cast<int>(changePlayerSign->pos.x);
    const int textX = signX - 43;
    const int room = signX + TexW(*changePlayerSign) / 2 - SIGN_MARGIN - textX;
    comix->RendeWithin(textX, static_cast<int>(changePlayerSign->pos.y) + 16, room, Ctx().text.chTEXT_CHANGE_PLAYER);
    profile->RenderName(QAL::TheGame()->middle.x, static_cast<int>(TexH(*upperPanel) * 0.4f + 5));
}

void PUZZLE::RenderBookPages()
{
    book->Render();
    if (FRAME_CHOISE_GROUP* group = PageGroup())
        group->Render();
    if (page == PAGE_OWN)
        RenderOwnPicturesHelp();
    if (page == PAGE_SAVES && savePanel)
        savePanel->Render();
    book->RenderActiveButtons();
    RenderMenuButtons();
    RenderWindows(LAYER::UNDER_TIPS);
}

void PUZZLE::RenderMenuButtons()
{
    BUTTONACT* order[] = {optionsButton.get(), scoresButton.get(), changeButton.get(), exitButton.get(),
                          playButton.get(), trophiesButton.get(), topButton.get()};
    for (BUTTONACT* b : order)
        b->Render(0);
    // The tips' box is dark: the main (dark) text colour would not read on
    // it, so the tips are written in white, as the play panel's are.
    for (BUTTONACT* b : order) {
        if (b->tipFont == nullptr)
            continue;
        const int colour = b->tipFont->GetColor();
        b->tipFont->SetColor(static_cast<int>(0xFFFFFFFFu));
        b->RenderTip();
        b->tipFont->SetColor(colour);
    }
}

} // namespace GAME
