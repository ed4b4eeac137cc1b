#pragma once
// The game's 27 sounds, made by the loader thread and kept for the whole run.
// A sound that could not be loaded is a silent one, never null after loading.
#include <vector>

#include "ST/sound/ST_A.h"

extern QAL::ST_A* eBack1;  // menu music
extern QAL::ST_A* eButtonDisabled;
extern QAL::ST_A* eButtonOver;
extern QAL::ST_A* eButtonPlay;
extern QAL::ST_A* eButton;
extern QAL::ST_A* eClosePocket;
extern QAL::ST_A* eElArrive;
extern QAL::ST_A* eConHi;
extern QAL::ST_A* eConMi;
extern QAL::ST_A* eConLo;
extern QAL::ST_A* eElPickUp;
extern QAL::ST_A* eElPut;
extern QAL::ST_A* eElRotation;
extern QAL::ST_A* eElRotationWrong;
extern QAL::ST_A* eBack2;  // puzzle music
extern QAL::ST_A* eGroupsArrive;
extern QAL::ST_A* eGuiClick;
extern QAL::ST_A* eLevelWin;
extern QAL::ST_A* ePuzzleOver;
extern QAL::ST_A* ePuzzleSelection;
extern QAL::ST_A* eToolHint;
extern QAL::ST_A* eToolSort;
extern QAL::ST_A* eUsePocket;
extern QAL::ST_A* eWindowClose;
extern QAL::ST_A* eWindowOpen;
extern QAL::ST_A* eToolOn;
extern QAL::ST_A* eToolOff;

namespace GAME {

// Plays a sound that may not have been made yet (before loading, in tests).
void PlaySound(QAL::ST_A* sound);

// Loads all 27 from the music pack, in order, reporting progress through
// setProgress between them. Runs on the loader thread; each sound is
// published under cs.
void LoadSounds(void (*setProgress)(int percent));
// The same in two steps: the 27 decoded, in order, seen by no one yet (the
// loader does it while the loading screen's first frame is drawn, which
// holds cs), and then published as LoadSounds does. A missing or null entry
// is published as a silent sound.
std::vector<QAL::ST_A*> DecodeSounds();
void PublishSounds(const std::vector<QAL::ST_A*>& sounds, void (*setProgress)(int percent));
// The two tracks wait while the window is in the background; a track
// started meanwhile by the loader starts paused. Both take cs.
void PauseMusic();
void ResumeMusic();
// Volume 0..1 of the 25 effects, and of the two music tracks.
void SetVolume(float v);
void SetVolumeMelody(float v);

} // namespace GAME
