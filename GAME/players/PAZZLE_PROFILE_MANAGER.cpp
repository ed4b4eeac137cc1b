#include "GAME/players/PAZZLE_PROFILE_MANAGER.h"

#include <cstring>

#include <pugixml.hpp>

#include "GAME/shared/SharedArt.h"
#include "GAME/shared/Sounds.h"
#include "GAME/context/CONTEXT.h"
#include "GAME/context/WIDGET_LOOKS.h"
#include "GAME/players/PROFILE.h"
#include "GAME/players/WindowParts.h"
#include "ST/core/Trace.h"

namespace GAME {

PAZZLE_PROFILE_MANAGER::PAZZLE_PROFILE_MANAGER(const char*, const char*, const char*, const char*,
                                               const char*, const char* boxImage, QAL::JFONT* f)
    : MODAL_WINDOW(Ctx().res.chSTBACK, std::make_unique<JBUTTONMAP4>(Ctx().res.chBUTTON_OK),
                   std::make_unique<JBUTTONMAP4>(Ctx().res.chBUTTON_CANCEL)),
      font(f), listFont(f)
{
    addButton = std::make_unique<JBUTTONMAP4>(Ctx().res.chBUTTONFLAT);
    deleteButton = std::make_unique<JBUTTONMAP4>(Ctx().res.chBUTTONFLAT);
    list = std::make_unique<JLISTBOX>(PlayerListLook(Ctx()));
    title = std::make_unique<JSPRITE>(Ctx().res.chPLAYPLAYERS, 0);
    nameDialog = std::make_unique<QAL::JDIALOGEDIT>(NameDialogLook(Ctx()), boxImage, f);
    nameDialog->clickSound = eButton;
    SetSizeFont();
    Reset();
}

PAZZLE_PROFILE_MANAGER::~PAZZLE_PROFILE_MANAGER() = default;

void PAZZLE_PROFILE_MANAGER::Layout(int x, int y)
{
    const float W = static_cast<float>(QuadW(*this));
    const float H = static_cast<float>(QuadH(*this));
    PlaceButtons(x, static_cast<int>(y + H / 2 - QuadH(*okButton) / 4.0f));
    addButton->SetPos(static_cast<int>(x + 0.28f * W), static_cast<int>(y - 0.2f * H));
    deleteButton->SetPos(static_cast<int>(x + 0.28f * W), static_cast<int>(y - 0.07f * H));
    title->SetPos(x, static_cast<int>(y - 0.35f * H));
    // The texture's width sets the list's offset down and both its sizes.
    const float TW = static_cast<float>(GetMyTexWidth(QAL::JENUM::POWER_OF_TWO_IMAGE));
    const float TH = static_cast<float>(GetMyTexHeight(QAL::JENUM::POWER_OF_TWO_IMAGE));
    list->SetPos(x - TW / 2 + 0.05f * TW, y - TH / 2 + 0.2f * TW);
    list->SetSize(TW / 2, TW / 2);
    nameDialog->SetPos(x, y);
}

void PAZZLE_PROFILE_MANAGER::SetSizeFont()
{
    if (listFont != nullptr)
        list->SetSizeFont(listFont->GetSize());
}

const char* PAZZLE_PROFILE_MANAGER::GetCurString() const
{
    return list->GetSelectedString();
}

int PAZZLE_PROFILE_MANAGER::AddName(const char* name)
{
    if (name == nullptr || list->SearchMatches(name))
        return 0;
    const size_t n = std::strlen(name);
    auto copy = std::make_unique<char[]>(n + 1);
    std::memcpy(copy.get(), name, n + 1);
    list->AddElement(listFont, copy.get());
    nameStore.push_back(std::move(copy));
    return 0;
}

int PAZZLE_PROFILE_MANAGER::DelName()
{
    list->DelElement();
    if (list->elements.empty())
        AddName(PROFILE::DefaultName().c_str());
    return 0;
}

void PAZZLE_PROFILE_MANAGER::SelectName(const std::string& name)
{
    for (size_t i = 0; i < list->elements.size(); ++i) {
        if (list->elements[i]->name == nullptr || name != list->elements[i]->name)
            continue;
        for (auto& e : list->elements)
            e->selected = false;
        list->elements[i]->selected = true;
        list->selected = static_cast<int>(i);
        return;
    }
}

void PAZZLE_PROFILE_MANAGER::GetNames(QAL::QALVECPTR<char*>** out) const
{
    if (out == nullptr || list->elements.empty())
        return;
    QAL::QALVECPTR<char*>** tail = out;
    *out = nullptr;
    for (const auto& e : list->elements) {
        auto* node = new QAL::QALVECPTR<char*>();
        node->name = e->name;
        *tail = node;
        tail = &node->next;
    }
}

int PAZZLE_PROFILE_MANAGER::Update(int, float)
{
    if (!listMode)
        return UpdateNameDialog();
    list->Update(0, 0.0f);
    MODAL_WINDOW::Update();
    if (Result() != WINDOW_RESULT::NONE)
        return WORKING;
    if (addButton->Update(0, 0.0f) == 1) {
        PlaySound(eButton);
        OpenNameDialog();
    }
    if (deleteButton->Update(0, 0.0f) == 1) {
        PlaySound(eButton);
        return DELETE;
    }
    return WORKING;
}

void PAZZLE_PROFILE_MANAGER::OpenNameDialog()
{
    listMode = false;
    notice = nullptr;
    nameDialog->textBox->active = true;
}

int PAZZLE_PROFILE_MANAGER::UpdateNameDialog()
{
    const int r = nameDialog->Update(0, 0.0f);
    if (r == 1) {
        std::unique_ptr<char[]> typed(nameDialog->TakeResult());
        if (typed == nullptr || TakeName(typed.get()))
            listMode = true;
    } else if (r < 0) {
        listMode = true;
        notice = nullptr;
    }
    return WORKING;
}

// A refused name stays in the box, so it can be mended.
bool PAZZLE_PROFILE_MANAGER::TakeName(const std::string& name)
{
    if (!PROFILE::IsUsableName(name))
        notice = TextOr(Ctx().text.chTEXT_PLAYER_NAME_REFUSED);
    else if (list->SearchMatches(name.c_str()))
        notice = TextOr(Ctx().text.chTEXT_PLAYER_NAME_TAKEN);
    else {
        notice = nullptr;
        AddName(name.c_str());
        return true;
    }
    QAL::Trace("New player name not taken: " + std::string(notice));
    JTEXTBOX& box = *nameDialog->textBox;
    box.text = pugi::as_wide(name);
    if (static_cast<int>(box.text.size()) > box.maxLength)
        box.text.resize(static_cast<size_t>(box.maxLength));
    box.caret.index = static_cast<int>(box.text.size());
    return false;
}

void PAZZLE_PROFILE_MANAGER::RenderContents()
{
    title->Render(0);
    const int x = static_cast<int>(pos.x), y = static_cast<int>(pos.y);
    const float H = static_cast<float>(QuadH(*this));
    if (font != nullptr) {
        font->SetColor(Ctx().cfg.C_FONT_MAIN_COLOR);
        font->align = QAL::JENUM::HOT_CENTER;
        font->Rende(x, static_cast<int>(y - 0.4f * H + 35.0f), TextOr(Ctx().text.chTEXT_PROFILE_MANAGER_HEADER));
    }
    list->Render(0);
}

void PAZZLE_PROFILE_MANAGER::RenderOver()
{
    addButton->Render(0);
    RenderCaption(*addButton, Ctx().text.chTEXT_PLAYER_SELECTION_ADD);
    deleteButton->Render(0);
    RenderCaption(*deleteButton, Ctx().text.chTEXT_PLAYER_SELECTION_DEL);
    if (!listMode) {
        nameDialog->Render(0);
        RenderNotice();
    }
}

// Centred on the button, as the settings windows' captions on this image.
void PAZZLE_PROFILE_MANAGER::RenderCaption(const JBUTTONMAP4& button, const char* text)
{
    if (comix == nullptr)
        return;
    comix->SetColor(Ctx().cfg.C_FONT_MAIN_COLOR);
    comix->align = QAL::JENUM::HOT_CENTER;
    comix->Rende(static_cast<int>(button.pos.x), static_cast<int>(button.pos.y), TextOr(text));
}

// Between the text box and the dialog's buttons.
void PAZZLE_PROFILE_MANAGER::RenderNotice()
{
    if (notice == nullptr || comix == nullptr)
        return;
    const JTEXTBOX& box = *nameDialog->textBox;
    comix->SetColor(static_cast<int>(0xFFC8553Du));
    comix->align = QAL::JENUM::HOT_CENTER;
    comix->Rende(static_cast<int>(nameDialog->pos.x), static_cast<int>(box.y + box.height + 18.0f), notice);
}

} // namespace GAME
