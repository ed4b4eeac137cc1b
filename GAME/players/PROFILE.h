#pragma once
// The players of this installation. Each player is a folder named after
// the player in the game's profile folder, holding the settings record
// set.bin, the saved puzzles and the progress file; LC.pzl there names the
// last player. The profile knows the current player, loads and saves the
// record and keeps game.xml in step with the player's screen choice.
//
// Names come from outside (LC.pzl, folder listings, the name the player
// types): a name that could not be a folder of its own in the profile
// folder is never used as one, and the default player stands in for it.
#include <memory>
#include <string>
#include <string_view>

#include "GAME/players/PUZZLE_PLAYER_PROFILE.h"
#include "ST/files/QALVECPTR.h"
#include "ST/gfx/JFONT.h"

namespace GAME {

class PAZZLE_PROFILE_MANAGER;

class PROFILE {
public:
    std::string gameDir;     // the game's profile folder, ending in "/"
    std::string playerName;  // the current player: always a usable name
    std::unique_ptr<PUZZLE_PLAYER_PROFILE> settings;
    QAL::JFONT* font = nullptr;  // not owned; the player's name is drawn in it
    int firstStart = 0;          // 1 when this start made the profile folder
    QAL::QALVECPTR<char*>* names = nullptr;  // player folders, owned (ClearNames)

    // Finds the last player (or makes the default one on a first start) and
    // loads the player's settings.
    explicit PROFILE(QAL::JFONT* font);
    ~PROFILE();
    PROFILE(const PROFILE&) = delete;
    PROFILE& operator=(const PROFILE&) = delete;

    PUZZLE_PLAYER_PROFILE* GetSettings();
    // Each sets gameDir to the folder it names and returns it.
    const std::string& GetProfileDir();
    const std::string& GetGameProfileDir();
    // The current player's folder, ending in "/".
    std::string GetPlayerDir() const;

    // The profile folders, the default player's folder and LC.pzl.
    void CreateDefault();
    // The current player's folder, and the folders above it, if missing;
    // false when it is not there afterwards.
    bool CreateProfileDir();
    // Writes LC.pzl and makes the current player's folder if it is missing.
    void SetLastCharacter();
    // Reads LC.pzl into playerName; true if the file exists.
    bool GetLastCharacter();

    // Reads set.bin (writing the defaults when it is missing); fields that
    // make no sense load at their defaults, and the running screen always
    // wins over the stored one. A short file is a damaged one: it is kept
    // aside and the defaults take its place. A file that is there but
    // cannot be read is never written over: the defaults hold for this
    // run and nothing is written for the player.
    void LoadSettings();
    // The display, cursor, help, volume and background fields at their
    // defaults, written to set.bin and game.xml.
    void LoadDefaultSettings();
    // Writes set.bin and game.xml for the player's screen choice; "Saved"
    // is traced only once set.bin is written. False (why says what failed)
    // when it was not.
    bool SaveSettings(std::string* why = nullptr);
    // Whether the player's set.bin is kept unwritten for this run.
    bool SettingsKept() const { return settingsKept; }

    // The selection window on the player folders, the current player
    // selected, for its opener to show; its art from the GUI pack. A
    // first start (firstStart) asks for one.
    std::unique_ptr<PAZZLE_PROFILE_MANAGER> PlayerWindow();
    // Whether an answer changed the current player.
    enum class PLAYERS { UNCHANGED, CHANGED };
    // The window's OK: the player it shows selected becomes current.
    PLAYERS Chosen(const PAZZLE_PROFILE_MANAGER& window);
    // The window's delete: the selected player is deleted and the entry
    // selected after it becomes current, as the window then shows; the
    // window stays open.
    PLAYERS DeleteSelected(PAZZLE_PROFILE_MANAGER& window);

    // What the selection window's answers do. ChoosePlayer makes the named
    // player current; DeletePlayer deletes the player's folder and, when
    // that was the current player, makes the first remaining one current
    // (the default player when none is left). Both answer CHANGED;
    // DeletePlayer answers UNCHANGED for a name it refuses.
    PLAYERS ChoosePlayer(const std::string& name);
    PLAYERS DeletePlayer(const std::string& name);

    // The named player's lifetime score: the current record's for the
    // current player, else read from that player's settings file; -1 when
    // there is none or the name could not be a player's folder.
    int GetScore4Player(const std::string& name);

    // "Welcome, <name>" centred at (x, y * 0.8).
    void RenderName(int x, int y);
    // The player folders into names, leaving out any whose name is not usable.
    void GetNames();
    void ClearNames();

    // Not empty, ".", "..", nor the own pictures' folder, and without '/' or
    // control characters, and at most C_MAX_NAME_LENGHT bytes.
    static bool IsUsableName(std::string_view name);
    // The string table's default player, or a built-in one if that is not usable.
    static std::string DefaultName();

private:
    enum SETTINGS_FILE { SETTINGS_MISSING, SETTINGS_READ, SETTINGS_DAMAGED, SETTINGS_UNREADABLE };
    bool settingsKept = false;    // set.bin is there but unreadable: never written this run
    bool lastPlayerKept = false;  // the same for LC.pzl

    // playerName := name, or the default player (traced) if it is not usable.
    void UseName(const std::string& name, const char* from);
    std::string LastCharacterPath() const { return gameDir + "LC.pzl"; }
    std::string SettingsPath() const { return GetPlayerDir() + "set.bin"; }
    void ApplyDefaults();
    SETTINGS_FILE ReadSettings(const std::string& path);
    void RepairSettings();
    bool WriteSettings(const std::string& path, std::string* why);
    // The first usable player folder, or the default player.
    std::string FirstPlayer();
    void RemovePlayerFolder(const std::string& path);
};

} // namespace GAME
