#include "GAME/shared/Sounds.h"

#include <initializer_list>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include "GAME/context/CONTEXT.h"
#include "ST/app/Globals.h"
#include "ST/app/ST_GAME.h"
#include "ST/core/Trace.h"
#include "ST/files/PACK_SCOPE.h"
#include "ST/files/PackPasswords.h"

QAL::ST_A* eBack1 = nullptr;
QAL::ST_A* eButtonDisabled = nullptr;
QAL::ST_A* eButtonOver = nullptr;
QAL::ST_A* eButtonPlay = nullptr;
QAL::ST_A* eButton = nullptr;
QAL::ST_A* eClosePocket = nullptr;
QAL::ST_A* eElArrive = nullptr;
QAL::ST_A* eConHi = nullptr;
QAL::ST_A* eConMi = nullptr;
QAL::ST_A* eConLo = nullptr;
QAL::ST_A* eElPickUp = nullptr;
QAL::ST_A* eElPut = nullptr;
QAL::ST_A* eElRotation = nullptr;
QAL::ST_A* eElRotationWrong = nullptr;
QAL::ST_A* eBack2 = nullptr;
QAL::ST_A* eGroupsArrive = nullptr;
QAL::ST_A* eGuiClick = nullptr;
QAL::ST_A* eLevelWin = nullptr;
QAL::ST_A* ePuzzleOver = nullptr;
QAL::ST_A* ePuzzleSelection = nullptr;
QAL::ST_A* eToolHint = nullptr;
QAL::ST_A* eToolSort = nullptr;
QAL::ST_A* eUsePocket = nullptr;
QAL::ST_A* eWindowClose = nullptr;
QAL::ST_A* eWindowOpen = nullptr;
QAL::ST_A* eToolOn = nullptr;
QAL::ST_A* eToolOff = nullptr;

namespace GAME {

namespace {

struct SoundSlot {
    QAL::ST_A** sound;
    char* RESOURCE_NAMES::*resource;
    const char* defaultFile;  // named by the trace whatever the resource says
    int progressAfter;        // 0: none
};

// Loading order; progress values as the loading screen shows them.
const SoundSlot kSounds[] = {
    {&eBack1, &GAME::RESOURCE_NAMES::chSND_BACK_1, "game_01.ogg", 38},
    {&eButtonDisabled, &GAME::RESOURCE_NAMES::chSND_BUTTON_DISABLED, "button_disabled.ogg", 0},
    {&eButtonOver, &GAME::RESOURCE_NAMES::chSND_BUTTON_OVER, "button_over.ogg", 0},
    {&eButtonPlay, &GAME::RESOURCE_NAMES::chSND_BUTTON_PLAY, "button_play_press.ogg", 0},
    {&eButton, &GAME::RESOURCE_NAMES::chSND_BUTTON, "button_press.ogg", 0},
    {&eClosePocket, &GAME::RESOURCE_NAMES::chSND_CLOSE_POCKET, "close_pocket.ogg", 42},
    {&eElArrive, &GAME::RESOURCE_NAMES::chSND_EL_ARRIVE, "element_arrive.ogg", 0},
    {&eConHi, &GAME::RESOURCE_NAMES::chSND_CON_HI, "element_connection_high.ogg", 0},
    {&eConMi, &GAME::RESOURCE_NAMES::chSND_CON_MID, "element_connection_med.ogg", 0},
    {&eConLo, &GAME::RESOURCE_NAMES::chSND_CON_LOW, "element_connection_low.ogg", 0},
    {&eElPickUp, &GAME::RESOURCE_NAMES::chSND_EL_PICK_UP, "element_pickup.ogg", 54},
    {&eElPut, &GAME::RESOURCE_NAMES::chSND_EL_PUT, "element_put.ogg", 0},
    {&eElRotation, &GAME::RESOURCE_NAMES::chSND_EL_ROTATION, "element_rotation.ogg", 0},
    {&eElRotationWrong, &GAME::RESOURCE_NAMES::chSND_EL_ROTAION_WRONG, "element_rotation_wrong.ogg", 0},
    {&eBack2, &GAME::RESOURCE_NAMES::chSND_BACK_2, "game_02.ogg", 66},
    {&eGroupsArrive, &GAME::RESOURCE_NAMES::chSND_GROUP_ARRIVE, "groups_arrive.ogg", 0},
    {&eGuiClick, &GAME::RESOURCE_NAMES::chSND_GUI_CLICK, "gui_click.ogg", 0},
    {&eLevelWin, &GAME::RESOURCE_NAMES::chSND_LEVEL_WIN, "level_win.ogg", 0},
    {&ePuzzleOver, &GAME::RESOURCE_NAMES::chSND_PUZZLE_OVER, "puzzle_over.ogg", 0},
    {&ePuzzleSelection, &GAME::RESOURCE_NAMES::chSND_PUZZLE_SELECTION, "puzzle_selection.ogg", 79},
    {&eToolHint, &GAME::RESOURCE_NAMES::chSND_TOOL_HINT, "tools_hint.ogg", 0},
    {&eToolSort, &GAME::RESOURCE_NAMES::chSND_TOOL_SORT, "tools_sort.ogg", 0},
    {&eUsePocket, &GAME::RESOURCE_NAMES::chSND_USE_POCKET, "use_pocket.ogg", 0},
    {&eWindowClose, &GAME::RESOURCE_NAMES::chSND_WINDOW_CLOSE, "window_close.ogg", 0},
    {&eWindowOpen, &GAME::RESOURCE_NAMES::chSND_WINDOW_OPEN, "window_open.ogg", 0},
    {&eToolOn, &GAME::RESOURCE_NAMES::chSND_TOOL_ON, "tools_on.ogg", 0},
    {&eToolOff, &GAME::RESOURCE_NAMES::chSND_TOOL_OFF, "tools_off.ogg", 93},
};

// True between a focus loss and a focus gain; guarded by cs.
bool musicHeld = false;

bool IsMusic(const QAL::ST_A* const* sound) { return sound == &eBack1 || sound == &eBack2; }

QAL::ST_A* LoadOne(const SoundSlot& slot)
{
    // The tracks are streamed: decoding them whole would hold the menu back.
    QAL::ST_A* s = IsMusic(slot.sound) ? QAL::TheGame()->GetMusic(Ctx().res.*slot.resource)
                                          : QAL::TheGame()->GetSound(Ctx().res.*slot.resource);
    if (s != nullptr)
        return s;
    QAL::Trace(std::string("DATA/music/") + slot.defaultFile + " not load");
    // Stands in for the missing sound so that every use of it is harmless.
    return new QAL::ST_A();
}

void Prepare(const SoundSlot& slot, QAL::ST_A* sound)
{
    if (IsMusic(slot.sound)) {
        sound->setRepeat(true);
        sound->setMultistriam(false);
        sound->setVolume(0.0f);
    }
    if (slot.sound == &ePuzzleSelection)
        sound->setMultistriam(true);
}

// The main thread may pause the music at any moment: it sees the sound and
// the music's start in one step.
void Publish(const SoundSlot& slot, QAL::ST_A* sound)
{
    std::lock_guard lock(cs);
    *slot.sound = sound;
    if (slot.sound != &eBack1)
        return;
    // The menu music starts at once, silent until the player's volume is set.
    sound->Render(0);
    if (musicHeld)
        sound->Pause();
}

} // namespace

std::vector<QAL::ST_A*> DecodeSounds()
{
    QAL::PACK_SCOPE pack(Ctx().res.C_NAME_PACK_MUSIC, C_PAS_MUSIC);
    std::vector<QAL::ST_A*> sounds;
    sounds.reserve(std::size(kSounds));
    for (const SoundSlot& slot : kSounds) {
        QAL::ST_A* sound = LoadOne(slot);
        Prepare(slot, sound);
        sounds.push_back(sound);
    }
    return sounds;
}

void PublishSounds(const std::vector<QAL::ST_A*>& sounds, void (*setProgress)(int percent))
{
    for (size_t i = 0; i < std::size(kSounds); ++i) {
        const SoundSlot& slot = kSounds[i];
        Publish(slot, i < sounds.size() && sounds[i] != nullptr ? sounds[i] : new QAL::ST_A());
        if (slot.progressAfter != 0 && setProgress != nullptr)
            setProgress(slot.progressAfter);
    }
}

void LoadSounds(void (*setProgress)(int percent))
{
    PublishSounds(DecodeSounds(), setProgress);
}

void PauseMusic()
{
    std::lock_guard lock(cs);
    musicHeld = true;
    for (QAL::ST_A* track : {eBack1, eBack2})
        if (track != nullptr)
            track->Pause();
}

void ResumeMusic()
{
    std::lock_guard lock(cs);
    musicHeld = false;
    for (QAL::ST_A* track : {eBack1, eBack2})
        if (track != nullptr)
            track->Resume();
}

void SetVolume(float v)
{
    for (const SoundSlot& slot : kSounds)
        if (!IsMusic(slot.sound) && *slot.sound != nullptr)
            (*slot.sound)->setVolume(v);
}

void PlaySound(QAL::ST_A* sound)
{
    if (sound != nullptr)
        sound->Render(0);
}

void SetVolumeMelody(float v)
{
    for (QAL::ST_A* track : {eBack1, eBack2})
        if (track != nullptr)
            track->setVolume(v);
}

} // namespace GAME
