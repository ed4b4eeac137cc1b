#include "GAME/players/PUZZLE_OPTIONS_GAME.h"

#include "GAME/SharedArt.h"
#include "GAME/Sounds.h"
#include "GAME/context/CONTEXT.h"
#include "GAME/players/WindowParts.h"
#include "ST/core/Trace.h"

namespace GAME {

PUZZLE_OPTIONS_GAME::PUZZLE_OPTIONS_GAME(PUZZLE_PLAYER_PROFILE* record) : JSPRITE(GAME::Ctx().res.chSTBACK, 0), settings(record)
{
    QAL::Trace("PUZZLE_OPTIONS_GAME::PUZZLE_OPTIONS_GAME ");
    if (settings == nullptr)
        QAL::Trace("Uncorrect profile in  PUZZLE_OPTIONS_GAME");
    PUZZLE_PLAYER_PROFILE defaults;
    const PUZZLE_PLAYER_PROFILE& r = settings != nullptr ? *settings : defaults;
    colour = r.background;
    musicVolume = r.musicVolume;
    soundVolume = r.soundVolume;
    cursorOn = r.customCursor;
    const float length = static_cast<float>(QuadW(*this)) / 2.5f;
    musicSlider = VolumeSlider(length);
    soundSlider = VolumeSlider(length);
    cursorBox = std::make_unique<JBUTTONCHK>(GAME::Ctx().res.chPTNS_GM_CHBOX);
    cursorBox->checked = cursorOn ? 1 : 0;
    okButton = std::make_unique<JBUTTONMAP4>(GAME::Ctx().res.chBUTTON_OK);
    cancelButton = std::make_unique<JBUTTONMAP4>(GAME::Ctx().res.chBUTTON_CANCEL);
    colourChoice = std::make_unique<CHOICE_COLOR>(colour);
    gear = std::make_unique<JSPRITE>(GAME::Ctx().res.chGEAR, 0);
    piano = std::make_unique<JSPRITE>(GAME::Ctx().res.chFORTEPIANO, 0);
    violin = std::make_unique<JSPRITE>(GAME::Ctx().res.chVIOLIN, 0);
    Reset();
    musicSlider->SetValue(VolumePercent(musicVolume));
    soundSlider->SetValue(VolumePercent(soundVolume));
    QAL::Trace("PUZZLE SETTINGS OK");
}

PUZZLE_OPTIONS_GAME::~PUZZLE_OPTIONS_GAME() = default;

void PUZZLE_OPTIONS_GAME::Reset()
{
    const JST::iPOINT m = ScreenMiddle();
    SetPos(m.x, m.y);
    const int x = m.x, y = m.y;
    const float h = static_cast<float>(QuadH(*this));
    musicSlider->SetPos(static_cast<float>(x - 50), y - 0.2f * h);
    soundSlider->SetPos(static_cast<float>(x - 50), y - 0.05f * h);
    cursorBox->SetPos(x - 50, y + 46);
    const int okY = static_cast<int>(y + h / 2 - QuadH(*okButton) / 4.0f);
    okButton->SetPos(x - QuadW(*okButton) / 8, okY);
    cancelButton->SetPos(x + QuadW(*cancelButton) / 8, okY);
    const int header = big != nullptr ? big->GetStringLenght(TextOr(GAME::Ctx().text.chTEXT_SETTINGS_GAME_HEADER)) : 0;
    gear->SetPos(x + header / 2 + gear->size.x / 2 + 20, static_cast<int>(y - 0.37f * h));
    piano->SetPos(x - 130, static_cast<int>(y - 0.05f * h));
    violin->SetPos(x - 130, static_cast<int>(y - 0.2f * h));
    colourChoice->SetPos(x - 50, static_cast<int>(y + 0.2f * h));
}

int PUZZLE_OPTIONS_GAME::Update(int, float)
{
    const int chosen = colourChoice->Update();
    if (chosen >= 0) {
        colour = colourChoice->colours[chosen];
        return COLOUR_CHOSEN;
    }
    if (musicSlider->Update(0, 0.0f) != 0) {
        musicVolume = musicSlider->GetValue() / 100.0f;
        return MUSIC_MOVED;
    }
    if (soundSlider->Update(0, 0.0f) != 0) {
        soundVolume = soundSlider->GetValue() / 100.0f;
        PlaySound(ePuzzleSelection);
        return SOUND_MOVED;
    }
    if (cursorBox->Update(0, 0.0f) != 0) {
        cursorOn = cursorBox->GetState() != 0;
        return CURSOR_TOGGLED;
    }
    if (okButton->Update(0, 0.0f) == 1 || KeyWentDown(QAL::JENUM::KEY_ENTER)) {
        if (settings != nullptr) {
            settings->customCursor = cursorOn;
            settings->musicVolume = musicVolume;
            settings->soundVolume = soundVolume;
            settings->background = colour;
        }
        return 1;
    }
    if (cancelButton->Update(0, 0.0f) == 1 || KeyWentDown(QAL::JENUM::KEY_ESCAPE))
        return -1;
    return 0;
}

int PUZZLE_OPTIONS_GAME::Render(int)
{
    if (blackTranslucent != nullptr)
        blackTranslucent->Render(0);
    JSPRITE::Render(0);
    gear->Render(0);
    violin->Render(0);
    piano->Render(0);
    const int x = static_cast<int>(pos.x), y = static_cast<int>(pos.y);
    const float w = static_cast<float>(QuadW(*this));
    const float h = static_cast<float>(QuadH(*this));
    if (big != nullptr) {
        big->SetColor(GAME::Ctx().cfg.C_FONT_MAIN_COLOR);
        big->align = QAL::JENUM::HOT_CENTER;
        big->Rende(x, static_cast<int>(y - 0.37f * h), TextOr(GAME::Ctx().text.chTEXT_SETTINGS_GAME_HEADER));
    }
    const int labelX = static_cast<int>(x - 0.45f * w);
    auto label = [&](const char* text, float atY) {
        if (comix == nullptr)
            return;
        comix->SetColor(GAME::Ctx().cfg.C_FONT_MAIN_COLOR);
        comix->align = QAL::JENUM::HOT_LEFT_CENTER;
        comix->Rende(labelX, static_cast<int>(atY), TextOr(text));
    };
    label(GAME::Ctx().text.chTEXT_SETTINGS_GAME_MUSIC, musicSlider->startY);
    musicSlider->Render(0);
    label(GAME::Ctx().text.chTEXT_SETTINGS_GAME_SOUND, soundSlider->startY);
    soundSlider->Render(0);
    label(GAME::Ctx().text.chTEXT_SETTINGS_GAME_CURSOR, cursorBox->pos.y);
    cursorBox->Render(0);
    okButton->Render(0);
    cancelButton->Render(0);
    label(GAME::Ctx().text.chTEXT_SETTINGS_GAME_BACKGROUND, static_cast<float>(colourChoice->y));
    colourChoice->Render();
    return 0;
}

} // namespace GAME
