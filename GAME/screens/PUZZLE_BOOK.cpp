#include "GAME/screens/PUZZLE_BOOK.h"

#include <string>

#include "GAME/context/CONTEXT.h"
#include "GAME/shared/SharedArt.h"
#include "GAME/shared/Sounds.h"
#include "ST/app/ST_GAME.h"
#include "ST/core/Trace.h"
#include "ST/files/PACK_SCOPE.h"
#include "ST/files/PackPasswords.h"

namespace GAME {

namespace {

std::unique_ptr<BUTTONACT> Tab()
{
    auto tab = std::make_unique<BUTTONACT>(Ctx().res.chGALLERY_BUTTON, nullptr);
    tab->SetOver(eButtonOver);
    return tab;
}

int Part(int side, float fraction)
{
    return static_cast<int>(static_cast<float>(side) * fraction);
}

} // namespace

// The book art is five columns of tiles by three rows; column 3 is the
// spine, shared by both pages and drawn by the right one only.
PUZZLE_BOOK::PUZZLE_BOOK()
{
    const QAL::PACK_SCOPE book(Ctx().res.C_NAME_PACK_BOOK, C_PAS_BOOK);
    leftPage = std::make_unique<JTILE_MAP_9>(Ctx().res.chBOOK_1_1, Ctx().res.chBOOK_2_1, Ctx().res.chBOOK_3_1,
                                             Ctx().res.chBOOK_1_2, Ctx().res.chBOOK_2_2, Ctx().res.chBOOK_3_2,
                                             Ctx().res.chBOOK_1_3, Ctx().res.chBOOK_2_3, Ctx().res.chBOOK_3_3);
    rightPage = std::make_unique<JTILE_MAP_9>(Ctx().res.chBOOK_3_1, Ctx().res.chBOOK_4_1, Ctx().res.chBOOK_5_1,
                                              Ctx().res.chBOOK_3_2, Ctx().res.chBOOK_4_2, Ctx().res.chBOOK_5_2,
                                              Ctx().res.chBOOK_3_3, Ctx().res.chBOOK_4_3, Ctx().res.chBOOK_5_3);
    for (int spine : {13, 23, 33})
        leftPage->DisableSprite(spine);
    for (auto& tab : groupTabs)
        tab = Tab();
    savesTab = Tab();
    for (int i = 0; i < 4; ++i)
        tabs[i] = groupTabs[i].get();
    tabs[4] = savesTab.get();
    Reset(QAL::TheGame()->GetScreenWidth(), QAL::TheGame()->GetScreenHeight());
    showSaves = false;
}

void PUZZLE_BOOK::Reset(int width, int height)
{
    left = Part(width, Ctx().cfg.BOOKOPTSIZEULX);
    right = Part(width, Ctx().cfg.BOOKOPTSIZEDRX);
    top = Part(height, Ctx().cfg.BOOKOPTSIZEULY);
    bottom = Part(height, Ctx().cfg.BOOKOPTSIZEDRY);
    spineWidth = rightPage->slice[JTILE_MAP_9::TL]->GetMyTexWidth(QAL::JENUM::POWER_OF_TWO_IMAGE);
    QAL::Trace("reset: x: " + std::to_string(width / 2 - left) + " y: " + std::to_string(bottom - top));

    const int pageW = width / 2 + spineWidth / 2 - left;
    const int pageH = bottom - top;
    const int quarter = (right - left) / 4;
    const JST::iPOINT middle = QAL::TheGame()->middle;
    leftPage->SetSizePix(pageW, pageH);
    rightPage->SetSizePix(pageW, pageH);
    leftPage->SetPos(width / 2 + spineWidth / 4 - quarter, middle.y);
    rightPage->SetPos(middle.x + quarter - spineWidth / 4 - 1, middle.y);

    const int tabWidth = groupTabs[0]->GetMyTexWidth(QAL::JENUM::POWER_OF_TWO_IMAGE);
    for (int i = 0; i < 5; ++i)
        PlaceTab(*groupTabs[i], i + 1, tabWidth);
    // The player's own pictures take the fifth group's tab, so the saves
    // come one row lower.
    PlaceTab(*savesTab, 6, tabWidth);
}

void PUZZLE_BOOK::PlaceTab(BUTTONACT& tab, int row, int tabWidth)
{
    const float rows = static_cast<float>(bottom - top) * 0.145f * static_cast<float>(row);
    tab.SetPos(left + Ctx().cfg.offsetfrompage - tabWidth / 8 + 47, top + static_cast<int>(rows) + 30);
}

int PUZZLE_BOOK::Update()
{
    int clicked = NO_PAGE;
    for (int i = 0; i < 4; ++i)
        if (tabs[i]->Update(0, 0.0f) == 1)
            clicked = i + 1;
    if (groupTabs[OWN_TAB]->Update(0, 0.0f) == 1)
        clicked = OWN_TAB + 1;
    if (showSaves && tabs[4]->Update(0, 0.0f) == 1)
        clicked = SAVES_PAGE;
    return clicked;
}

// Lower tabs first, so each tab's top overlaps the one below it.
void PUZZLE_BOOK::Render()
{
    leftPage->Render(0);
    rightPage->Render(0);
    if (showSaves)
        tabs[4]->Render(0);
    groupTabs[OWN_TAB]->Render(0);
    for (int i = 3; i >= 0; --i)
        tabs[i]->Render(0);
}

void PUZZLE_BOOK::RenderActiveButtons()
{
    if (comix == nullptr)
        return;
    savedFontColour = comix->GetColor();
    char* const captions[5] = {Ctx().text.chTEXT_BOOK_0, Ctx().text.chTEXT_BOOK_1, Ctx().text.chTEXT_BOOK_2,
                               Ctx().text.chTEXT_BOOK_3, Ctx().text.chTEXT_BOOK_SAVE};
    const int room = CaptionRoom();
    const auto caption = [&](const BUTTONACT& tab, const char* text) {
        comix->align = QAL::JENUM::HOT_CENTER;
        comix->RendeWithin(static_cast<int>(tab.pos.x), static_cast<int>(tab.pos.y) - 5, room, text);
    };
    if (showSaves)
        caption(*tabs[4], captions[4]);
    caption(*groupTabs[OWN_TAB], Ctx().text.chTEXT_BOOK_OWN);
    for (int i = 3; i >= 0; --i)
        caption(*tabs[i], captions[i]);
    comix->SetColor(savedFontColour);
}

int PUZZLE_BOOK::CaptionRoom() const
{
    return static_cast<int>(static_cast<float>(groupTabs[0]->frameSize.x) * CAPTION_PLATE) - 2 * CAPTION_MARGIN;
}

PUZZLE_BOOK::AREA PUZZLE_BOOK::RightPageText() const
{
    // The page art's border is 14 pixels deep; words keep a margin inside it.
    constexpr int border = 14, margin = 24;
    const auto edges = [this](JTILE_MAP_9::SLICE s) {
        const JSPRITE& t = *rightPage->slice[s];
        const float w = t.quad.v[2].x, h = t.quad.v[2].y;
        return AREA{static_cast<int>(t.pos.x - w / 2), static_cast<int>(t.pos.y - h / 2),
                    static_cast<int>(t.pos.x + w / 2), static_cast<int>(t.pos.y + h / 2)};
    };
    const AREA spine = edges(JTILE_MAP_9::L), outer = edges(JTILE_MAP_9::BR);
    return {spine.right + margin, edges(JTILE_MAP_9::T).top + border + margin, outer.right - border - margin,
            outer.bottom - border - margin};
}

void PUZZLE_BOOK::DropButton(int page)
{
    for (const std::unique_ptr<BUTTONACT>& tab : groupTabs)
        tab->Activate(true);
    savesTab->Activate(true);
    if (page >= 1 && page <= 5)
        groupTabs[page - 1]->Activate(false);
    else if (page == SAVES_PAGE)
        savesTab->Activate(false);
}

void PUZZLE_BOOK::Saves(bool show)
{
    showSaves = show;
}

} // namespace GAME
