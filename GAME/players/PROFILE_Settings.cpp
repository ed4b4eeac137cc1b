// The current player's settings record: set.bin and, for the screen choice,
// game.xml.
#include <cmath>
#include <cstddef>
#include <cstring>
#include <sstream>

#include "GAME/context/CONTEXT.h"
#include "GAME/players/PROFILE.h"
#include "ST/app/ST_GAME.h"
#include "ST/core/JENUM.h"
#include "ST/core/Trace.h"
#include "ST/files/RegularFile.h"
#include "ST/files/iFile.h"

namespace GAME {

namespace {

constexpr float DEFAULT_VOLUME = 0.3f;
constexpr uint32_t DEFAULT_BACKGROUND = 0xFFFFFFFFu;
constexpr int RECORD_SIZE = static_cast<int>(sizeof(PUZZLE_PLAYER_PROFILE));

// Where the record keeps its bools: a stored byte there may be anything.
constexpr size_t BOOL_FIELDS[] = {
    offsetof(PUZZLE_PLAYER_PROFILE, fullScreen),
    offsetof(PUZZLE_PLAYER_PROFILE, fastCollector),
    offsetof(PUZZLE_PLAYER_PROFILE, customCursor),
    offsetof(PUZZLE_PLAYER_PROFILE, showFaq),
};

// The resolution the game runs at, as a choice: 0 when it is the desktop's.
int RunningScreen()
{
    const QAL::ST_GAME& game = *QAL::TheGame();
    return game.screenRes == game.systemRes.x * game.systemRes.y ? 0 : game.screenRes;
}

bool UsableVolume(float v)
{
    return std::isfinite(v) && v >= 0.0f && v <= 1.0f;
}

bool ConfiguredBackground(uint32_t colour)
{
    for (int configured : {Ctx().cfg.C_COLOR_BACKGROUND_0, Ctx().cfg.C_COLOR_BACKGROUND_1,
                           Ctx().cfg.C_COLOR_BACKGROUND_2, Ctx().cfg.C_COLOR_BACKGROUND_3})
        if (colour == static_cast<uint32_t>(configured))
            return true;
    return false;
}

std::string SlotText(const PUZZLE_PLAYER_PROFILE& r)
{
    std::string text(r.nameSlot, ::strnlen(r.nameSlot, sizeof r.nameSlot));
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20)
            c = '?';
    return text;
}

std::string DebugDump(const PUZZLE_PLAYER_PROFILE& r)
{
    std::ostringstream out;
    out << "float" << 1.1 << "screen " << r.screen << "\nFull? " << int{r.fullScreen} << "\nFastCollector"
        << int{r.fastCollector} << "\nMusicVolum " << r.musicVolume << "\nSound " << r.soundVolume << "\nCursor "
        << int{r.customCursor} << "\nColor " << static_cast<int32_t>(r.background) << "\ntrofei:";
    for (int i = 0; i < PUZZLE_PLAYER_PROFILE::TROPHY_FAMILIES; ++i)
        out << (i > 0 ? "\n" : "") << int{r.trophies[i]};
    out << "\n";
    return out.str();
}

} // namespace

void PROFILE::ApplyDefaults()
{
    settings->screen = RunningScreen();
    settings->fullScreen = QAL::TheGame()->fullScreen;
    settings->customCursor = true;
    settings->showFaq = true;
    settings->musicVolume = DEFAULT_VOLUME;
    settings->soundVolume = DEFAULT_VOLUME;
    settings->background = DEFAULT_BACKGROUND;
}

void PROFILE::LoadSettings()
{
    const std::string path = SettingsPath();
    QAL::Trace("old name profile" + SlotText(*settings));
    settingsKept = false;
    switch (ReadSettings(path)) {
    case SETTINGS_READ:
        break;
    case SETTINGS_MISSING:
        QAL::Trace("File not exist" + path);
        LoadDefaultSettings();
        break;
    case SETTINGS_DAMAGED: {
        const std::string aside = QAL::RegularFile::KeepAside(path);
        settingsKept = aside.empty();
        QAL::Trace(settingsKept ? "Settings damaged and cannot be moved aside: " + path + " is kept as it is"
                                : "Settings damaged, kept as " + aside + "; the defaults take their place");
        LoadDefaultSettings();
        break;
    }
    case SETTINGS_UNREADABLE:
        settingsKept = true;
        ApplyDefaults();
        break;
    }
    RepairSettings();
    // The stored display choice never overrides the running one.
    settings->screen = RunningScreen();
    settings->fullScreen = QAL::TheGame()->fullScreen;
    QAL::Trace("name load profile" + SlotText(*settings));
}

// Only a whole record is read: a short or empty file is a damaged one, and
// one that is not a regular readable file is never taken for either. Each
// stored bool is made 0 or 1 before the record holds it. Whatever is not
// read leaves a cleared record, so nothing of the player before is kept.
PROFILE::SETTINGS_FILE PROFILE::ReadSettings(const std::string& path)
{
    *settings = PUZZLE_PLAYER_PROFILE{};
    std::string stored;
    std::string why;
    switch (QAL::RegularFile::ReadStart(path, 2 * RECORD_SIZE, stored, &why)) {
    case QAL::RegularFile::MISSING:
        return SETTINGS_MISSING;
    case QAL::RegularFile::UNREADABLE:
        QAL::Trace("Settings not readable (" + why + "): " + path +
                   " is kept as it is, and nothing is written for this player in this run");
        return SETTINGS_UNREADABLE;
    case QAL::RegularFile::READ:
        break;
    }
    uint8_t bytes[RECORD_SIZE] = {};
    const int got = QAL::iFile::DecodeRecord(stored, bytes, RECORD_SIZE);
    if (got < RECORD_SIZE) {
        QAL::Trace("Settings damaged: " + std::to_string(got) + " of " + std::to_string(RECORD_SIZE) + " bytes");
        return SETTINGS_DAMAGED;
    }
    for (size_t at : BOOL_FIELDS)
        bytes[at] = bytes[at] != 0 ? 1 : 0;
    std::memcpy(settings.get(), bytes, sizeof bytes);
    return SETTINGS_READ;
}

// A damaged file may hold anything: fields that make no sense take their
// defaults.
void PROFILE::RepairSettings()
{
    for (float* volume : {&settings->musicVolume, &settings->soundVolume}) {
        if (UsableVolume(*volume))
            continue;
        QAL::Trace("Volume out of range in the settings, default used");
        *volume = DEFAULT_VOLUME;
    }
    for (int f = 0; f < PUZZLE_PLAYER_PROFILE::TROPHY_FAMILIES; ++f) {
        const int last = PUZZLE_PLAYER_PROFILE::LAST_TROPHY_LEVEL[f];
        if (settings->trophies[f] <= last)
            continue;
        QAL::Trace("Trophy level beyond the last in the settings, the last used");
        settings->trophies[f] = static_cast<uint8_t>(last);
    }
    for (int32_t* total : {&settings->playSeconds, &settings->puzzlesCompleted, &settings->totalScore,
                           &settings->piecesCollected}) {
        if (*total >= 0)
            continue;
        QAL::Trace("A lifetime total below zero in the settings, 0 used");
        *total = 0;
    }
    if (!ConfiguredBackground(settings->background)) {
        QAL::Trace("Background not one of the configured colours, default used");
        settings->background = DEFAULT_BACKGROUND;
    }
}

void PROFILE::LoadDefaultSettings()
{
    ApplyDefaults();
    const std::string path = SettingsPath();
    QAL::Trace("Loading default settings" + path);
    WriteSettings(path, nullptr);
    QAL::TheGame()->CreateConfig(QAL::TheGame()->resX, QAL::TheGame()->resY, settings->fullScreen, false);
}

bool PROFILE::WriteSettings(const std::string& path, std::string* why)
{
    std::string error = "it is there but cannot be read, and is kept as it is";
    if (!settingsKept) {
        CreateProfileDir();
        if (QAL::ifile.SaveData(path.c_str(), settings.get(), RECORD_SIZE, &error) == 0)
            return true;
    }
    QAL::Trace("Settings not written (" + error + "): " + path);
    if (why != nullptr)
        *why = error;
    return false;
}

// game.xml follows the screen choice: the desktop's is always full screen,
// one the game does not offer keeps the running size and flag.
bool PROFILE::SaveSettings(std::string* why)
{
    const std::string path = SettingsPath();
    QAL::Trace("Saving " + path);
    QAL::Trace(DebugDump(*settings));
    const bool written = WriteSettings(path, why);
    QAL::ST_GAME& game = *QAL::TheGame();
    int w = game.resX;
    int h = game.resY;
    switch (settings->screen) {
    case QAL::JENUM::SCREEN_RES_DESKTOP:
        w = game.systemRes.x;
        h = game.systemRes.y;
        settings->fullScreen = true;
        break;
    case QAL::JENUM::SCREEN_RES_1024x768: w = 1024; h = 768; break;
    case QAL::JENUM::SCREEN_RES_1440x900: w = 1440; h = 900; break;
    case QAL::JENUM::SCREEN_RES_1920x1080: w = 1920; h = 1080; break;
    default: settings->fullScreen = game.fullScreen; break;
    }
    game.CreateConfig(w, h, settings->fullScreen, false);
    if (written)
        QAL::Trace("Saved " + path);
    return written;
}

} // namespace GAME
