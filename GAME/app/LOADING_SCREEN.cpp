#include "GAME/app/LOADING_SCREEN.h"

#include <string>

#include "GAME/shared/SharedArt.h"
#include "GAME/context/CONTEXT.h"
#include "ST/app/ST_GAME.h"
#include "ST/core/Trace.h"
#include "ST/files/Edition.h"
#include "ST/files/PACK_SCOPE.h"
#include "ST/files/PackPasswords.h"
#include "ST/files/iFile.h"
#include "ST/gfx/JFONT.h"

namespace GAME {

namespace {

// A sprite from one pack, which is current only while it loads.
JSPRITE* FromPack(char* pack, char* password, const char* name)
{
    const QAL::PACK_SCOPE scope(pack, password);
    return new JSPRITE(name, 0);
}

} // namespace

LOADING_SCREEN::LOADING_SCREEN()
{
    QAL::Trace("LOADING_SCREEN::LOADING_SCREEN() start");
    const std::string first = gEdition.splash1.empty() ? "logo1.png" : gEdition.splash1;
    const std::string second = gEdition.splash2.empty() ? "logo2.png" : gEdition.splash2;
    logo2 = LoadLogo(second.c_str());
    logo1 = LoadLogo(first.c_str());
    progress = 0;

    const JST::iPOINT middle = QAL::TheGame()->middle;
    picture = FromPack(Ctx().res.C_NAME_PACK_LOADING, C_PAS_LOADING, Ctx().res.chLOADBACK);
    backdrop = FromPack(Ctx().res.C_NAME_PACK_MENU, C_PAS_MENY, Ctx().res.chMAIN_MENU_LENOLIUM);
    backdrop->SetSizePix(middle.x * 2, middle.y * 2);
    backdrop->CalculateHotSpot(QAL::JENUM::HOT_CENTER);
    backdrop->StreckenTexelz();
    backdrop->SetPos(middle.x, middle.y);
    QAL::Trace("2");
    timer = new QAL::ST_TIMER(0.0f);
}

JSPRITE* LOADING_SCREEN::LoadLogo(const char* file)
{
    if (!QAL::ifile.CheckFileExist(file))
        return nullptr;
    JSPRITE* logo = new JSPRITE(file, 0);
    const JST::iPOINT middle = QAL::TheGame()->middle;
    logo->SetPos(middle.x, middle.y);
    logoTime += LOGO_SECONDS;
    return logo;
}

LOADING_SCREEN::~LOADING_SCREEN()
{
    QAL::Trace("PUZZLE_LOADING DELETE");
    delete timer;
    delete logo2;
    delete logo1;
    delete picture;
    delete backdrop;
}

int LOADING_SCREEN::Update(int, float)
{
    timer->Update();
    logoTime -= timer->GetDelta();
    if (logoTime > 0.0f) {
        // One click skips the logo on show.
        if (QAL::TheGame() != nullptr && QAL::TheGame()->input.Lkm() == 1)
            logoTime -= LOGO_SECONDS;
        // The main loop does not age the input while loading.
        if (QAL::TheGame() != nullptr)
            QAL::TheGame()->input.Update(0);
    }
    return Shown() != drawn ? 1 : 0;
}

int LOADING_SCREEN::Shown() const
{
    if (logoTime > LOGO_SECONDS && logo1 != nullptr)
        return -1;
    if (logoTime > 0.0f)
        return logo2 != nullptr ? -2 : -1;
    return progress;
}

int LOADING_SCREEN::Render(int)
{
    drawn = Shown();
    if (drawn == -1)
        logo1->Render(0);
    else if (drawn == -2)
        logo2->Render(0);
    else
        RenderLoadingView();
    return 1;
}

void LOADING_SCREEN::RenderLoadingView()
{
    const JST::iPOINT middle = QAL::TheGame()->middle;
    backdrop->Render(0);
    picture->Render(static_cast<float>(middle.x), static_cast<float>(middle.y));
    if (loadingFont == nullptr)
        return;
    loadingFont->align = QAL::JENUM::HOT_CENTER;
    loadingFont->Render(middle.x - 10, middle.y + 130, "%i%%", progress.load());
    if (Ctx().text.chTEXT_COPYRIGHT2 != nullptr) {
        loadingFont->align = QAL::JENUM::HOT_CENTER;
        loadingFont->Rende(middle.x + Ctx().text.COPYRIGHT_TITLE_POS_X, 2 * middle.y + Ctx().text.COPYRIGHT_TITLE_POS_Y,
                           Ctx().text.chTEXT_COPYRIGHT2);
    }
}

} // namespace GAME
