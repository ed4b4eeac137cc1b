#include "GAME/players/SETTINGS_WINDOW.h"

#include "GAME/shared/SharedArt.h"
#include "GAME/shared/Sounds.h"
#include "GAME/context/CONTEXT.h"
#include "GAME/players/WindowParts.h"

namespace GAME {

SETTINGS_WINDOW::SETTINGS_WINDOW(PUZZLE_PLAYER_PROFILE* record, const char* checkBox, const char* titleText,
                                 QAL::JFONT* labels, int gap)
    : MODAL_WINDOW(Ctx().res.chSTBACK, std::make_unique<JBUTTONMAP4>(Ctx().res.chBUTTON_OK),
                   std::make_unique<JBUTTONMAP4>(Ctx().res.chBUTTON_CANCEL)),
      settings(record), title(titleText), labelFont(labels), gearGap(gap)
{
    answerClicks = false;
    const PUZZLE_PLAYER_PROFILE& r = Record();
    musicVolume = r.musicVolume;
    soundVolume = r.soundVolume;
    cursorOn = r.customCursor;
    const float length = static_cast<float>(QuadW(*this)) / 2.5f;
    musicSlider = VolumeSlider(length);
    soundSlider = VolumeSlider(length);
    cursorBox = std::make_unique<JBUTTONCHK>(checkBox);
    cursorBox->checked = cursorOn ? 1 : 0;
    gear = std::make_unique<JSPRITE>(Ctx().res.chGEAR, 0);
    piano = std::make_unique<JSPRITE>(Ctx().res.chFORTEPIANO, 0);
    violin = std::make_unique<JSPRITE>(Ctx().res.chVIOLIN, 0);
}

const PUZZLE_PLAYER_PROFILE& SETTINGS_WINDOW::Record() const
{
    return settings != nullptr ? *settings : defaults;
}

void SETTINGS_WINDOW::Open()
{
    Reset();
    musicSlider->SetValue(VolumePercent(musicVolume));
    soundSlider->SetValue(VolumePercent(soundVolume));
}

void SETTINGS_WINDOW::LayoutShared(int x, int y)
{
    const float h = static_cast<float>(QuadH(*this));
    musicSlider->SetPos(static_cast<float>(x - 50), y - 0.2f * h);
    soundSlider->SetPos(static_cast<float>(x - 50), y - 0.05f * h);
    cursorBox->SetPos(x - 50, y + 46);
    // Both windows place the gear by the in-play window's title.
    const int header = big != nullptr ? big->GetStringLenght(TextOr(Ctx().text.chTEXT_SETTINGS_GAME_HEADER)) : 0;
    gear->SetPos(x + header / 2 + gear->size.x / 2 + gearGap, static_cast<int>(y - 0.37f * h));
    piano->SetPos(x - 130, static_cast<int>(y - 0.05f * h));
    violin->SetPos(x - 130, static_cast<int>(y - 0.2f * h));
}

int SETTINGS_WINDOW::UpdateShared()
{
    if (musicSlider->Update(0, 0.0f) != 0) {
        musicVolume = musicSlider->GetValue() / 100.0f;
        return MUSIC_MOVED;
    }
    if (soundSlider->Update(0, 0.0f) != 0) {
        soundVolume = soundSlider->GetValue() / 100.0f;
        // At the new volume: the controller sets it before the sound plays
        // in the mixer's next callback.
        PlaySound(ePuzzleSelection);
        return SOUND_MOVED;
    }
    if (cursorBox->Update(0, 0.0f) != 0) {
        cursorOn = cursorBox->GetState() != 0;
        return CURSOR_TOGGLED;
    }
    return NO_CHANGE;
}

void SETTINGS_WINDOW::Label(const char* text, float atY) const
{
    if (labelFont == nullptr)
        return;
    labelFont->SetColor(Ctx().cfg.C_FONT_MAIN_COLOR);
    labelFont->align = QAL::JENUM::HOT_LEFT_CENTER;
    labelFont->Rende(static_cast<int>(pos.x - 0.45f * static_cast<float>(QuadW(*this))), static_cast<int>(atY),
                     TextOr(text));
}

void SETTINGS_WINDOW::RenderShared() const
{
    gear->Render(0);
    violin->Render(0);
    piano->Render(0);
    RenderTitle(TextOr(title), static_cast<int>(pos.y - 0.37f * static_cast<float>(QuadH(*this))));
    Label(Ctx().text.chTEXT_SETTINGS_GAME_MUSIC, musicSlider->startY);
    musicSlider->Render(0);
    Label(Ctx().text.chTEXT_SETTINGS_GAME_SOUND, soundSlider->startY);
    soundSlider->Render(0);
    Label(Ctx().text.chTEXT_SETTINGS_GAME_CURSOR, cursorBox->pos.y);
    cursorBox->Render(0);
}

void SETTINGS_WINDOW::KeepShared() const
{
    if (settings == nullptr)
        return;
    settings->customCursor = cursorOn;
    settings->musicVolume = musicVolume;
    settings->soundVolume = soundVolume;
}

} // namespace GAME
