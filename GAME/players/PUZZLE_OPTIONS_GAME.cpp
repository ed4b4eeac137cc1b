#include "GAME/players/PUZZLE_OPTIONS_GAME.h"

#include "GAME/shared/SharedArt.h"
#include "GAME/context/CONTEXT.h"
#include "GAME/players/WindowParts.h"
#include "ST/core/Trace.h"

namespace GAME {

PUZZLE_OPTIONS_GAME::PUZZLE_OPTIONS_GAME(PUZZLE_PLAYER_PROFILE* record)
    : SETTINGS_WINDOW(record, Ctx().res.chPTNS_GM_CHBOX, Ctx().text.chTEXT_SETTINGS_GAME_HEADER, comix, 20)
{
    QAL::Trace("PUZZLE_OPTIONS_GAME::PUZZLE_OPTIONS_GAME ");
    if (settings == nullptr)
        QAL::Trace("Uncorrect profile in  PUZZLE_OPTIONS_GAME");
    colour = Record().background;
    colourChoice = std::make_unique<CHOICE_COLOR>(colour);
    Open();
    QAL::Trace("PUZZLE SETTINGS OK");
}

PUZZLE_OPTIONS_GAME::~PUZZLE_OPTIONS_GAME() = default;

void PUZZLE_OPTIONS_GAME::Layout(int x, int y)
{
    LayoutShared(x, y);
    const float h = static_cast<float>(QuadH(*this));
    PlaceButtons(x, static_cast<int>(y + h / 2 - QuadH(*okButton) / 4.0f));
    colourChoice->SetPos(x - 50, static_cast<int>(y + 0.2f * h));
}

int PUZZLE_OPTIONS_GAME::Update(int, float)
{
    const int chosen = colourChoice->Update();
    if (chosen >= 0) {
        colour = colourChoice->colours[chosen];
        return COLOUR_CHOSEN;
    }
    if (const int r = UpdateShared(); r != NO_CHANGE)
        return r;
    MODAL_WINDOW::Update();
    if (Result() == WINDOW_RESULT::OK) {
        KeepShared();
        if (settings != nullptr)
            settings->background = colour;
    }
    return NO_CHANGE;
}

void PUZZLE_OPTIONS_GAME::RenderContents() { RenderShared(); }

void PUZZLE_OPTIONS_GAME::RenderOver()
{
    Label(Ctx().text.chTEXT_SETTINGS_GAME_BACKGROUND, static_cast<float>(colourChoice->y));
    colourChoice->Render();
}

} // namespace GAME
