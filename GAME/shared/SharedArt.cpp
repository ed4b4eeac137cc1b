#include "GAME/shared/SharedArt.h"

#include <mutex>

#include "GAME/context/CONTEXT.h"
#include "ST/app/Globals.h"
#include "ST/app/ST_GAME.h"
#include "ST/core/Trace.h"
#include "ST/files/PACK_SCOPE.h"
#include "ST/files/PackPasswords.h"
#include "ST/gfx/QALGFX.h"

QAL::JFONT* loadingFont = nullptr;
QAL::JFONT* comix = nullptr;
QAL::JFONT* big = nullptr;
QAL::JFONT* expenseFont = nullptr;
JSPRITE* shadowSplain = nullptr;
JSPRITE* whiteSplain = nullptr;
JSPRITE* sprRotPzl = nullptr;
JSPRITE* sprNotRotPzl = nullptr;
JSPRITE* sprInfoBack = nullptr;
JSPRITE* blackTranslucent = nullptr;
JMOUSEB* Mouse = nullptr;

namespace GAME {

namespace {

// Every texel of a texture in one colour.
void Fill(unsigned long texture, uint32_t argb)
{
    if (uint32_t* texels = QAL::TheGame()->gfx.TextureLock(texture)) {
        const int count = QAL::TheGame()->gfx.GetTextureW(texture) * QAL::TheGame()->gfx.GetTextureH(texture);
        for (int i = 0; i < count; ++i)
            texels[i] = argb;
        QAL::TheGame()->gfx.TextureUnlock(texture);
    }
}

template <typename T>
void Unload(T*& object)
{
    delete object;
    object = nullptr;
}

} // namespace

void LoadLoadingFont()
{
    const QAL::PACK_SCOPE fonts(Ctx().res.C_NAME_PACK_FONTS, C_PAS_FONTS);
    {
        std::lock_guard lock(cs);
        loadingFont = new QAL::JFONT(Ctx().res.chFONT_LOADING, 0);
    }
    loadingFont->space = Ctx().res.FONT_SPACE_LOADING;
    loadingFont->SetColor(static_cast<int>(0xFFFFFFFFu));
}

void LoadSharedSprites(void (*progress)(int))
{
    QAL::Trace("shadowSplain=new JSPRITE(chQShadow);");
    const QAL::PACK_SCOPE menu(Ctx().res.C_NAME_PACK_MENU, C_PAS_MENY);
    unsigned long infoTexture = 0;
    {
        std::lock_guard lock(cs);
        shadowSplain = new JSPRITE(Ctx().res.chQShadow, 0);
        QAL::Trace("whiteSplain=new JSPRITE(chWhitePlain);");
        whiteSplain = new JSPRITE(Ctx().res.chWhitePlain, 0);
        QAL::Trace("QALTEX lTex = QALNAME->TextureCreate(8,8);");
        infoTexture = QAL::TheGame()->gfx.TextureCreate(8, 8);
    }
    Fill(infoTexture, 0xBBFFFFFFu);
    whiteSplain->SetSize(1.1f, 1.1f);
    {
        std::lock_guard lock(cs);
        Mouse = new JMOUSEB(Ctx().res.chCURNAME);
    }
    // The image's top-left corner is the pointer's tip.
    Mouse->CalculateHotSpot(QAL::JENUM::HOT_LEFT_TOP);
    if (progress != nullptr)
        progress(12);
    std::lock_guard lock(cs);
    QAL::Trace("new JSPRITE(chROT_YES);");
    sprRotPzl = new JSPRITE(Ctx().res.chROT_YES, 0);
    QAL::Trace("new JSPRITE(chROT_NO);");
    sprNotRotPzl = new JSPRITE(Ctx().res.chROT_NO, 0);
    QAL::Trace("new JSPRITE(lTex);");
    sprInfoBack = new JSPRITE(infoTexture);
    sprInfoBack->SetColor(static_cast<int>(0x88000000u));
}

void LoadSharedFonts()
{
    const QAL::PACK_SCOPE fonts(Ctx().res.C_NAME_PACK_FONTS, C_PAS_FONTS);
    {
        std::lock_guard lock(cs);
        comix = new QAL::JFONT(Ctx().res.chFONT_COMIX, 0);
        big = new QAL::JFONT(Ctx().res.chFONT_BIG, 0);
        expenseFont = new QAL::JFONT(Ctx().res.chFONT_EXPENSE, 0);
    }
    comix->space = Ctx().res.FONT_SPACE_SMALL;
    big->space = Ctx().res.FONT_SPACE_BIG;
    expenseFont->space = Ctx().res.FONT_SPACE_EXPENSE;
    comix->SetColor(Ctx().cfg.C_FONT_MAIN_COLOR);
    big->SetColor(Ctx().cfg.C_FONT_MAIN_COLOR);
    expenseFont->SetColor(static_cast<int>(0xFFFFFFFFu));
}

void LoadBlackTranslucent()
{
    std::lock_guard lock(cs);
    const unsigned long black = QAL::TheGame()->gfx.TextureCreate(1, 1);
    Fill(black, static_cast<uint32_t>(Ctx().cfg.BLACK_TRANSLUVENT));
    blackTranslucent = new JSPRITE(black);
}

void UnloadSharedArt()
{
    Unload(loadingFont);
    Unload(comix);
    Unload(big);
    Unload(expenseFont);
    Unload(shadowSplain);
    Unload(whiteSplain);
    Unload(sprRotPzl);
    Unload(sprNotRotPzl);
    Unload(sprInfoBack);
    Unload(blackTranslucent);
    Unload(Mouse);
}

} // namespace GAME
