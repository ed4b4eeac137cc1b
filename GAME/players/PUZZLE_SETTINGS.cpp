#include "GAME/players/PUZZLE_SETTINGS.h"

#include "GAME/shared/SharedArt.h"
#include "GAME/shared/Sounds.h"
#include "GAME/context/CONTEXT.h"
#include "GAME/players/PUZZLE_RESOLUTION.h"
#include "GAME/players/WindowParts.h"
#include "GAME/players/PUZZLE_AUTHORS.h"
#include "ST/core/Trace.h"
#include "ST/files/PACK_SCOPE.h"
#include "ST/files/PackPasswords.h"
#include "ST/app/ST_GAME.h"

namespace GAME {

namespace {

// The string table leaves the quick placement's label empty by default; a
// box without a label would say nothing of what it does.
const char* CollectorLabel()
{
    const char* text = Ctx().text.chTEXT_SETTINGS_GAME_FAST_COLLECTOR;
    if (text != nullptr && text[0] != '\0')
        return text;
    return QAL::TheGame()->textLanguage == QAL::LANGUAGE::RUSSIAN ? "Быстрая сборка" : "Quick placement";
}

// The row of the language boxes, between the check boxes and the buttons.
constexpr int kLanguageRowY = 96;
// From a language box to its name, and from that name to the next box.
constexpr int kLanguageNameGap = 30;
constexpr int kLanguageSpacing = 50;

QAL::LANGUAGE LanguageShown()
{
    QAL::LANGUAGE chosen;
    if (QAL::ParseLanguage(QAL::TheGame()->languageChoice, chosen) == QAL::LANGUAGE_CODE::KNOWN)
        return chosen;
    return QAL::TheGame()->textLanguage;
}

// A caption centred on its button.
void Caption(QAL::JFONT* f, const JSPRITE& button, const char* text)
{
    if (f == nullptr)
        return;
    f->SetColor(Ctx().cfg.C_FONT_MAIN_COLOR);
    f->align = QAL::JENUM::HOT_CENTER;
    f->Rende(static_cast<int>(button.pos.x), static_cast<int>(button.pos.y), TextOr(text));
}

} // namespace

PUZZLE_SETTINGS::PUZZLE_SETTINGS(const char*, const char*, const char*, const char* checkBox, const char*,
                                 const char*, QAL::JFONT* f, PUZZLE_PLAYER_PROFILE* record)
    : SETTINGS_WINDOW(record, checkBox, Ctx().text.chTEXT_SETTINGS_MENU_HEADER, f, 40), font(f)
{
    QAL::Trace("PUZZLE_SETTINGS::PUZZLE_SETTINGS ");
    if (settings == nullptr)
        QAL::Trace("Uncorrect profile");
    collectorOn = Record().fastCollector;
    collectorBox = std::make_unique<JBUTTONCHK>(checkBox);
    collectorBox->checked = collectorOn ? 1 : 0;
    language = LanguageShown();
    for (int i = 0; i < 2; ++i) {
        languageBox[i] = std::make_unique<JBUTTONCHK>(checkBox);
        languageBox[i]->checked = kLanguages[i] == language ? 1 : 0;
    }
    resolutionButton = std::make_unique<JBUTTONMAP4>(Ctx().res.chBUTTONFLAT);
    authorsButton = std::make_unique<JBUTTONMAP4>(Ctx().res.chBUTTONFLAT);
    Open();
    QAL::Trace("PUZZLE SETTINGS OK");
}

PUZZLE_SETTINGS::~PUZZLE_SETTINGS() = default;

void PUZZLE_SETTINGS::Layout(int x, int y)
{
    LayoutShared(x, y);
    const float w = static_cast<float>(QuadW(*this));
    const float h = static_cast<float>(QuadH(*this));
    collectorBox->SetPos(static_cast<int>(x + w / 2 - 115), y + 46);
    // Each language's name beside its box, the next box after the name.
    int boxX = x - 50;
    for (int i = 0; i < 2; ++i) {
        languageBox[i]->SetPos(boxX, y + kLanguageRowY);
        const int name = font != nullptr ? font->GetStringLenght(QAL::LanguageName(kLanguages[i])) : 100;
        boxX += kLanguageNameGap + name + kLanguageSpacing;
    }
    const int rowY = static_cast<int>(y + 0.25f * h);
    resolutionButton->SetPos(x - QuadW(*resolutionButton) / 8, rowY);
    authorsButton->SetPos(x + QuadW(*authorsButton) / 8, rowY);
    PlaceButtons(x, static_cast<int>(y + h * Ctx().cfg.BUTTONSOKANDCANCELINDENTY));
    if (resolutionWindow)
        resolutionWindow->Reset();
    QAL::Trace("PUZZLE SETTINGS RESET OK");
}

int PUZZLE_SETTINGS::Update(int command, float)
{
    // Only the layout: this frame's input was taken by the update that
    // applied the screen, and a key must not answer a second window too.
    if (command == SCREEN_CHANGED) {
        Reset();
        return 0;
    }
    if (authorsWindow || resolutionWindow)
        return UpdateSubWindow();
    return UpdateOwn();
}

int PUZZLE_SETTINGS::UpdateSubWindow()
{
    if (authorsWindow) {
        authorsWindow->Update();
        if (authorsWindow->Result() != WINDOW_RESULT::NONE)
            authorsWindow.reset();
        return NO_CHANGE;
    }
    const int r = resolutionWindow->Update();
    if (r == PUZZLE_RESOLUTION::CLOSED_UNCHANGED || r == PUZZLE_RESOLUTION::CLOSED)
        resolutionWindow.reset();
    return r == FULL_SCREEN_TOGGLED || r == APPLY_SCREEN ? r : NO_CHANGE;
}

int PUZZLE_SETTINGS::UpdateOwn()
{
    if (const int r = UpdateShared(); r != NO_CHANGE)
        return r;
    if (collectorBox->Update(0, 0.0f) != 0) {
        collectorOn = collectorBox->GetState() != 0;
        return COLLECTOR_TOGGLED;
    }
    if (const int r = UpdateLanguage(); r != 0)
        return r;
    if (resolutionButton->Update(0, 0.0f) == 1 && settings != nullptr) {
        PlaySound(eButtonDisabled);
        const QAL::PACK_SCOPE gui(Ctx().res.C_NAME_PACK_GUI, C_PAS_GUI);
        resolutionWindow = std::make_unique<PUZZLE_RESOLUTION>(font, settings);
        return 0;
    }
    if (authorsButton->Update(0, 0.0f) == 1) {
        PlaySound(eButtonDisabled);
        const QAL::PACK_SCOPE gui(Ctx().res.C_NAME_PACK_GUI, C_PAS_GUI);
        authorsWindow = std::make_unique<PUZZLE_AUTHORS>();
        return 0;
    }
    MODAL_WINDOW::Update();
    if (Result() == WINDOW_RESULT::OK) {
        KeepShared();
        if (settings != nullptr)
            settings->fastCollector = collectorOn;
        ApplyLanguage();
    }
    return NO_CHANGE;
}

bool PUZZLE_SETTINGS::LanguageWaitsForRestart() const
{
    return language != QAL::TheGame()->textLanguage;
}

// The boxes answer as one choice: a click on the checked one keeps it.
int PUZZLE_SETTINGS::UpdateLanguage()
{
    for (int i = 0; i < 2; ++i) {
        if (languageBox[i]->Update(0, 0.0f) == 0)
            continue;
        language = kLanguages[i];
        languagePicked = true;
        for (int j = 0; j < 2; ++j)
            languageBox[j]->checked = j == i ? 1 : 0;
        PlaySound(eButtonDisabled);
        return LANGUAGE_CHOSEN;
    }
    return 0;
}

void PUZZLE_SETTINGS::ApplyLanguage() const
{
    if (!languagePicked)
        return;
    QAL::LANGUAGE kept;
    const bool same =
        QAL::ParseLanguage(QAL::TheGame()->languageChoice, kept) == QAL::LANGUAGE_CODE::KNOWN && kept == language;
    if (!same)
        QAL::TheGame()->ChooseLanguage(language);
}

void PUZZLE_SETTINGS::RenderLanguage(float w) const
{
    if (font == nullptr)
        return;
    const int y = static_cast<int>(languageBox[0]->pos.y);
    // Drawing resets the font's alignment.
    auto text = [&](int x, const char* s) {
        font->SetColor(Ctx().cfg.C_FONT_MAIN_COLOR);
        font->align = QAL::JENUM::HOT_LEFT_CENTER;
        font->Rende(x, y, s);
    };
    text(static_cast<int>(pos.x - 0.45f * w), TextOr(Ctx().text.chTEXT_SETTINGS_LANGUAGE));
    for (int i = 0; i < 2; ++i) {
        languageBox[i]->Render(0);
        text(static_cast<int>(languageBox[i]->pos.x) + kLanguageNameGap, QAL::LanguageName(kLanguages[i]));
    }
    // In the language chosen, which is the one its reader can read.
    if (LanguageWaitsForRestart() && comix != nullptr) {
        comix->SetColor(Ctx().cfg.C_FONT_MAIN_COLOR);
        comix->align = QAL::JENUM::HOT_CENTER;
        comix->Rende(static_cast<int>(pos.x), static_cast<int>(pos.y + 0.25f * QuadH(*this)) + 52,
                     GAME::BuiltInText("language_next_start", language));
    }
}

int PUZZLE_SETTINGS::Render(int)
{
    if (authorsWindow)
        return authorsWindow->Render();
    if (resolutionWindow)
        return resolutionWindow->Render();
    return MODAL_WINDOW::Render();
}

void PUZZLE_SETTINGS::RenderContents()
{
    RenderShared();
    if (comix != nullptr) {
        comix->SetColor(Ctx().cfg.C_FONT_MAIN_COLOR);
        comix->align = QAL::JENUM::HOT_RIGHT_CENTER;
        comix->Rende(static_cast<int>(collectorBox->pos.x) - 50, static_cast<int>(collectorBox->pos.y) - 10,
                     CollectorLabel());
    }
    collectorBox->Render(0);
    RenderLanguage(static_cast<float>(QuadW(*this)));
    resolutionButton->Render(0);
    Caption(font, *resolutionButton, Ctx().text.chTEXT_SETTINGS_MENU_RESOLUTION);
    authorsButton->Render(0);
    Caption(font, *authorsButton, Ctx().text.chTEXT_SETTINGS_MENU_AUTOR);
}

} // namespace GAME
