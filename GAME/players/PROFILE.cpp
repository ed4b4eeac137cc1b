// The players: who is current, their folders, LC.pzl and the player list.
#include "GAME/players/PROFILE.h"

#include <algorithm>
#include <filesystem>

#include "GAME/shared/OWN_PICTURES.h"
#include "GAME/context/CONTEXT.h"
#include "GAME/players/PAZZLE_PROFILE_MANAGER.h"
#include "ST/app/ST_GAME.h"
#include "ST/core/Trace.h"
#include "ST/files/AtomicFile.h"
#include "ST/files/PACK_SCOPE.h"
#include "ST/files/PackPasswords.h"
#include "ST/files/RegularFile.h"
#include "ST/files/iFile.h"

namespace GAME {

namespace {

// The string table's own default, for when strings.xml names an unusable one.
constexpr const char* BUILT_IN_NAME = "Игрок";

// A name from outside as a trace line may show it.
std::string Printable(std::string_view name)
{
    std::string out;
    for (unsigned char c : name.substr(0, 40))
        out += c < 0x20 || c == 0x7F ? '?' : static_cast<char>(c);
    return name.size() > 40 ? out + "..." : out;
}

// At most one byte more than a name may have (and a line end): enough to
// tell it is too long. An editor's final line end is no part of the name.
QAL::RegularFile::STATE ReadName(const std::string& path, std::string& name, std::string& why)
{
    const QAL::RegularFile::STATE state =
        QAL::RegularFile::ReadStart(path, static_cast<size_t>(C_MAX_NAME_LENGHT) + 3, name, &why);
    QAL::RegularFile::DropLineEnd(name);
    return state;
}

} // namespace

PROFILE::PROFILE(QAL::JFONT* f)
    : playerName(DefaultName()), settings(std::make_unique<PUZZLE_PLAYER_PROFILE>()), font(f)
{
    ApplyDefaults();
    QAL::Trace("Profile start");
    GetGameProfileDir();
    if (!QAL::ifile.CheckFileExist(gameDir.c_str())) {
        QAL::Trace("FirstTimeStart");
        QAL::Trace(gameDir);
        CreateDefault();
    } else if (GetLastCharacter()) {
        // The folder first, so that missing settings are written into it.
        CreateProfileDir();
        LoadSettings();
        QAL::Trace("PROFILE::PROFILE end" + std::to_string(static_cast<unsigned>(settings->piecesCollected)));
    } else {
        // The default player; its settings are written at the first save.
        SetLastCharacter();
        CreateProfileDir();
    }
}

PROFILE::~PROFILE()
{
    ClearNames();
}

PUZZLE_PLAYER_PROFILE* PROFILE::GetSettings()
{
    QAL::ifile.Log("PROFILE::GetSettings()");
    return settings.get();
}

const std::string& PROFILE::GetProfileDir()
{
    gameDir = QAL::TheGame()->GetProfileDirg();
    return gameDir;
}

const std::string& PROFILE::GetGameProfileDir()
{
    gameDir = QAL::TheGame()->GetGameProfileDirg();
    return gameDir;
}

std::string PROFILE::GetPlayerDir() const
{
    return gameDir + playerName + "/";
}

bool PROFILE::IsUsableName(std::string_view name)
{
    if (name.empty() || name.size() > static_cast<size_t>(C_MAX_NAME_LENGHT) || name == "." || name == "..")
        return false;
    // The own pictures' folder lies beside the players' and is no player.
    if (name == OWN_PICTURES::FOLDER_NAME)
        return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F || c == '/')
            return false;
    return true;
}

std::string PROFILE::DefaultName()
{
    if (Ctx().text.chTEXT_DEFAULT_NAME != nullptr && IsUsableName(Ctx().text.chTEXT_DEFAULT_NAME))
        return Ctx().text.chTEXT_DEFAULT_NAME;
    return BUILT_IN_NAME;
}

void PROFILE::UseName(const std::string& name, const char* from)
{
    if (IsUsableName(name)) {
        playerName = name;
        return;
    }
    playerName = DefaultName();
    QAL::Trace(std::string("Player name from ") + from + " refused: \"" + Printable(name) + "\"; playing as " +
               playerName);
}

void PROFILE::CreateDefault()
{
    QAL::ifile.CreateDir(QAL::TheGame()->GetProfileDirg());
    QAL::ifile.CreateDir(GetGameProfileDir().c_str());
    CreateProfileDir();
    SetLastCharacter();
    firstStart = 1;
}

bool PROFILE::CreateProfileDir()
{
    // The folder may have been renamed or deleted while the game ran.
    std::error_code error;
    std::filesystem::create_directories(gameDir + playerName, error);
    return std::filesystem::is_directory(gameDir + playerName, error);
}

void PROFILE::SetLastCharacter()
{
    std::string error;
    if (lastPlayerKept)
        QAL::Trace("LC.pzl not written: it is there but cannot be read, and is kept as it is");
    else if (!QAL::AtomicFile::Write(LastCharacterPath(), playerName, &error))
        QAL::Trace("LC.pzl not written: " + error);
    CreateProfileDir();
}

bool PROFILE::GetLastCharacter()
{
    const std::string path = LastCharacterPath();
    if (!QAL::ifile.CheckFileExist(path.c_str()))
        return false;
    std::string name;
    std::string why;
    if (ReadName(path, name, why) != QAL::RegularFile::READ) {
        lastPlayerKept = true;
        playerName = DefaultName();
        QAL::Trace("LC.pzl cannot be read (" + why + "): it is kept as it is; playing as " + playerName);
        return true;
    }
    QAL::Trace("Readed last character is \n" + Printable(name));
    UseName(name, "LC.pzl");
    return true;
}

PROFILE::PLAYERS PROFILE::ChoosePlayer(const std::string& name)
{
    QAL::Trace("manager send new name");
    UseName(name, "the player list");
    QAL::Trace("name lengh " + std::to_string(playerName.size()));
    SetLastCharacter();
    LoadSettings();
    return PLAYERS::CHANGED;
}

PROFILE::PLAYERS PROFILE::DeletePlayer(const std::string& name)
{
    if (!IsUsableName(name)) {
        QAL::Trace("Not deleting a player named \"" + Printable(name) + "\"");
        return PLAYERS::UNCHANGED;
    }
    const std::string path = GetGameProfileDir() + name;
    QAL::Trace("DELETING " + path);
    RemovePlayerFolder(path);
    if (name == playerName)
        playerName = FirstPlayer();
    SetLastCharacter();
    LoadSettings();
    return PLAYERS::CHANGED;
}

// The name is a single level below the profile folder, so the folder lies
// inside it; a link there is removed itself, never what it points at.
void PROFILE::RemovePlayerFolder(const std::string& path)
{
    std::error_code error;
    if (std::filesystem::is_symlink(path, error)) {
        std::filesystem::remove(path, error);
        return;
    }
    if (!QAL::ifile.DirDel(path.c_str()))
        QAL::Trace("Not all deleted: " + path);
}

std::string PROFILE::FirstPlayer()
{
    GetNames();
    return names != nullptr ? std::string(names->name) : DefaultName();
}

void PROFILE::GetNames()
{
    ClearNames();
    QAL::QALVECPTR<char*>* found = QAL::ifile.FindDir(gameDir.c_str(), "*", 1);
    QAL::QALVECPTR<char*>** tail = &names;
    while (found != nullptr) {
        QAL::QALVECPTR<char*>* node = found;
        found = found->next;
        node->next = nullptr;
        if (IsUsableName(node->name)) {
            *tail = node;
            tail = &node->next;
            continue;
        }
        QAL::Trace("Not a player: \"" + Printable(node->name) + "\"");
        delete[] node->name;
        delete node;
    }
}

void PROFILE::ClearNames()
{
    while (names != nullptr) {
        QAL::QALVECPTR<char*>* next = names->next;
        delete[] names->name;
        delete names;
        names = next;
    }
}

std::unique_ptr<PAZZLE_PROFILE_MANAGER> PROFILE::PlayerWindow()
{
    const QAL::PACK_SCOPE gui(Ctx().res.C_NAME_PACK_GUI, C_PAS_GUI);
    auto window = std::make_unique<PAZZLE_PROFILE_MANAGER>(nullptr, nullptr, nullptr, nullptr, Ctx().res.chSTBACK,
                                                           Ctx().res.chEDITBOX, font);
    GetGameProfileDir();
    GetNames();
    for (QAL::QALVECPTR<char*>* n = names; n != nullptr; n = n->next)
        window->AddName(n->name);
    // A player whose folder went missing still shows.
    window->AddName(playerName.c_str());
    window->SelectName(playerName);
    return window;
}

PROFILE::PLAYERS PROFILE::Chosen(const PAZZLE_PROFILE_MANAGER& window)
{
    const char* chosen = window.GetCurString();
    return ChoosePlayer(chosen != nullptr ? chosen : playerName);
}

PROFILE::PLAYERS PROFILE::DeleteSelected(PAZZLE_PROFILE_MANAGER& window)
{
    const char* selected = window.GetCurString();
    if (selected == nullptr || DeletePlayer(selected) != PLAYERS::CHANGED)
        return PLAYERS::UNCHANGED;
    window.DelName();
    const char* now = window.GetCurString();
    return ChoosePlayer(now != nullptr ? now : DefaultName());
}

void PROFILE::RenderName(int x, int y)
{
    if (font == nullptr) {
        QAL::Trace("NO FONT IN PROFILE");
        return;
    }
    font->align = QAL::JENUM::HOT_CENTER;
    font->SetColor(Ctx().cfg.C_FONT_MAIN_COLOR);
    font->Render(x, static_cast<int>(static_cast<float>(y) * 0.8f),
                 Ctx().text.chTEXT_MAIN_HEADER != nullptr ? Ctx().text.chTEXT_MAIN_HEADER : "%s", playerName.c_str());
}

} // namespace GAME
