#include "GAME/Loader.h"

#include <mutex>

#include <SDL.h>

#include "GAME/Effects.h"
#include "GAME/Sounds.h"
#include "ST/app/Globals.h"
#include "ST/app/ST_GAME.h"
#include "ST/core/Trace.h"
#include "ST/files/ConfigFile.h"
#include "ST/files/PackPasswords.h"
#include "ST/files/ResourceFile.h"
#include "ST/files/iFile.h"

QAL::JFONT* loadingFont = nullptr;
QAL::JFONT* comix = nullptr;
QAL::JFONT* big = nullptr;
QAL::JFONT* expenseFont = nullptr;
GAME::LOADING_SCREEN* loading = nullptr;
JSPRITE* shadowSplain = nullptr;
JSPRITE* whiteSplain = nullptr;
JSPRITE* sprRotPzl = nullptr;
JSPRITE* sprNotRotPzl = nullptr;
JSPRITE* sprInfoBack = nullptr;
JSPRITE* blackTranslucent = nullptr;
JMOUSEB* Mouse = nullptr;

namespace {

void UsePack(char* pack, char* password)
{
    QAL::ifile.currentPack = pack;
    QAL::ifile.currentPass = password;
}

void SetProgress(int percent)
{
    std::lock_guard lock(cs);
    if (loading != nullptr)
        loading->progress = percent;
}

// Every texel of a texture in one colour.
void Fill(unsigned long texture, uint32_t argb)
{
    if (uint32_t* texels = qal->TextureLock(texture)) {
        const int count = qal->GetTextureW(texture) * qal->GetTextureH(texture);
        for (int i = 0; i < count; ++i)
            texels[i] = argb;
        qal->TextureUnlock(texture);
    }
}

void LoadLoadingScreen()
{
    UsePack(C_NAME_PACK_FONTS, C_PAS_FONTS);
    {
        std::lock_guard lock(cs);
        loadingFont = new QAL::JFONT(chFONT_LOADING, 0);
    }
    loadingFont->space = FONT_SPACE_LOADING;
    loadingFont->SetColor(static_cast<int>(0xFFFFFFFFu));
    UsePack(nullptr, nullptr);

    QAL::Trace("loading = new GAME::LOADING_SCREEN;");
    std::lock_guard lock(cs);
    loading = new GAME::LOADING_SCREEN;
    QAL::Trace("JGAMENAME->SetLoadingScreen(loading);");
    Game->SetLoadingScreen(loading);
    loading->progress = 5;
}

void LoadSharedSprites()
{
    QAL::Trace("shadowSplain=new JSPRITE(chQShadow);");
    UsePack(C_NAME_PACK_MENU, C_PAS_MENY);
    unsigned long infoTexture = 0;
    {
        std::lock_guard lock(cs);
        shadowSplain = new JSPRITE(chQShadow, 0);
        QAL::Trace("whiteSplain=new JSPRITE(chWhitePlain);");
        whiteSplain = new JSPRITE(chWhitePlain, 0);
        QAL::Trace("QALTEX lTex = QALNAME->TextureCreate(8,8);");
        infoTexture = qal->TextureCreate(8, 8);
    }
    Fill(infoTexture, 0xBBFFFFFFu);
    whiteSplain->SetSize(1.1f, 1.1f);
    {
        std::lock_guard lock(cs);
        Mouse = new JMOUSEB(chCURNAME);
    }
    // The image's top-left corner is the pointer's tip.
    Mouse->CalculateHotSpot(QAL::JENUM::HOT_LEFT_TOP);
    {
        std::lock_guard lock(cs);
        loading->progress = 12;
        QAL::Trace("new JSPRITE(chROT_YES);");
        sprRotPzl = new JSPRITE(chROT_YES, 0);
        QAL::Trace("new JSPRITE(chROT_NO);");
        sprNotRotPzl = new JSPRITE(chROT_NO, 0);
        QAL::Trace("new JSPRITE(lTex);");
        sprInfoBack = new JSPRITE(infoTexture);
        sprInfoBack->SetColor(static_cast<int>(0x88000000u));
    }
    UsePack(nullptr, nullptr);
}

// The sounds wait until the splash logos have had their time.
void WaitForLogos()
{
    for (;;) {
        {
            std::lock_guard lock(cs);
            const bool noLogos = loading->logo1 == nullptr && loading->logo2 == nullptr;
            if (noLogos || loading->logoTime < 0.0f)
                return;
        }
        SDL_Delay(100);
    }
}

void LoadSounds()
{
    {
        std::lock_guard lock(cs);
        loading->progress = 21;
        QAL::Trace("Sound ini...");
    }
    GAME::LoadSounds(&SetProgress);
}

void LoadFonts()
{
    UsePack(C_NAME_PACK_FONTS, C_PAS_FONTS);
    {
        std::lock_guard lock(cs);
        comix = new QAL::JFONT(chFONT_COMIX, 0);
        big = new QAL::JFONT(chFONT_BIG, 0);
        expenseFont = new QAL::JFONT(chFONT_EXPENSE, 0);
    }
    comix->space = FONT_SPACE_SMALL;
    big->space = FONT_SPACE_BIG;
    expenseFont->space = FONT_SPACE_EXPENSE;
    comix->SetColor(C_FONT_MAIN_COLOR);
    big->SetColor(C_FONT_MAIN_COLOR);
    expenseFont->SetColor(static_cast<int>(0xFFFFFFFFu));
    UsePack(nullptr, nullptr);
}

void FinishLoading()
{
    SetProgress(99);
    SDL_Delay(100);
    SetProgress(100);
    // The puzzle engine makes these when it needs them.
    partHelp = nullptr;
    partGlue = nullptr;
    ePartBullet = nullptr;
    std::lock_guard lock(cs);
    const unsigned long black = qal->TextureCreate(1, 1);
    Fill(black, static_cast<uint32_t>(BLACK_TRANSLUVENT));
    blackTranslucent = new JSPRITE(black);
    Game->loadingStage = 0;
    delete loading;
    loading = nullptr;
    Game->loadingScreen = nullptr;
}

} // namespace

void Initgoizflhgz(void*)
{
    QAL::Trace("Initialising game");
    LoadLoadingScreen();
    LoadSharedSprites();
    WaitForLogos();
    LoadSounds();
    LoadFonts();
    FinishLoading();
    QAL::Trace("Init Complete");
}
