#include "GAME/app/StartUp.h"

#include <cstdio>
#include <string>

#include <SDL.h>

#include "BuildInfo.h"
#include "GAME/app/COMMAND_LINE.h"
#include "GAME/app/FrameCallbacks.h"
#include "GAME/app/Loader.h"
#include "GAME/context/CONTEXT.h"
#include "GAME/screens/PuzzleReset.h"
#include "ST/app/GAME_CONFIG.h"
#include "ST/app/GameLock.h"
#include "ST/app/Globals.h"
#include "ST/app/JWndProc.h"
#include "ST/app/ST_GAME.h"
#include "ST/core/Trace.h"
#include "ST/files/Edition.h"
#include "ST/files/PackPasswords.h"
#include "ST/files/GameFolder.h"
#include "ST/files/Language.h"
#include "ST/files/iFile.h"

namespace GAME {

namespace {

// What the options ask before anything starts: 0 or more to end with that
// exit code, -1 to go on.
int Answer(const COMMAND_LINE& line, const char* program)
{
    if (!line.error.empty()) {
        std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", program, line.error.c_str(), program);
        return 2;
    }
    if (line.help) {
        std::fputs(COMMAND_LINE::Usage(program).c_str(), stdout);
        return 0;
    }
    if (line.version) {
        std::fputs(COMMAND_LINE::VersionText().c_str(), stdout);
        return 0;
    }
    return -1;
}

// Makes the game's data folder the working folder. A folder named on the
// command line must hold the game; otherwise the working folder is kept when
// nothing else does. False when the game cannot start.
bool EnterDataFolder(const std::string& chosen, const char* program)
{
    if (!chosen.empty() && !QAL::GameFolder::HoldsGame(chosen)) {
        std::fprintf(stderr, "%s: no game data in '%s' (it needs a DATA folder and pzls.xml)\n", program,
                     chosen.c_str());
        return false;
    }
    const std::string folder = QAL::GameFolder::Find(chosen, QAL::GameFolder::ExecutableFolder(),
                                                     KUSOCHKI_DATA_FROM_BIN, KUSOCHKI_DATA_DIR);
    if (folder.empty()) {
        QAL::Trace("No game data found by the executable: the working folder is the data folder");
        return true;
    }
    if (!QAL::GameFolder::Enter(folder)) {
        std::fprintf(stderr, "%s: cannot enter the data folder '%s'\n", program, folder.c_str());
        return false;
    }
    QAL::Trace("Game data folder " + folder);
    return true;
}

std::string GameProfileFolder()
{
    const std::string company = Ctx().cfg.chTEXT_COMPANY_NAME != nullptr ? Ctx().cfg.chTEXT_COMPANY_NAME : "";
    const std::string product = Ctx().cfg.chTEXT_PRODUCT_NAME != nullptr ? Ctx().cfg.chTEXT_PRODUCT_NAME : "";
    const std::string folder = QAL::ST_GAME::ProfileFolder(company);
    QAL::ifile.CreateDir(folder.c_str());
    QAL::ifile.CreateDir((folder + product).c_str());
    return folder + product + "/";
}

// Another copy plays on the same player files: its window comes to the
// front, or the player is told. Nothing is touched here.
int AnotherCopy(const QAL::GameLock& lock, const char* program)
{
    if (lock.AskToShow()) {
        QAL::Trace("The game is already running: its window was asked to the front");
        return 0;
    }
    const char* text = Ctx().text.chTEXT_ALREADY_RUNNING != nullptr ? Ctx().text.chTEXT_ALREADY_RUNNING : "";
    std::fprintf(stderr, "%s: %s\n", program, text);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, Ctx().cfg.chTEXT_PRODUCT_NAME, text, nullptr);
    return 1;
}

} // namespace

int StartUp(int argc, const char* const* argv)
{
    const char* program = argc > 0 && argv[0] != nullptr ? argv[0] : "kusochki";
    COMMAND_LINE line;
    line.Parse(argc, argv);
    if (const int code = Answer(line, program); code >= 0)
        return code;
    if (!EnterDataFolder(line.dataDir, program))
        return 1;

    // The game's names, texts and values, for the whole run: Init and
    // everything after it read them; the player files' folder, where
    // game.xml keeps the language, comes from config.xml.
    CONTEXT context;
    const CONTEXT_SCOPE bound(context);
    LoadEdition();
    GAME::LoadConfigFiles(Ctx());
    const std::string profileFolder = GameProfileFolder();
    const std::string savedLanguage = GAME_CONFIG::LanguageIn(profileFolder + "game.xml");
    const QAL::LANGUAGE language = QAL::ChooseLanguage(line.language, savedLanguage, QAL::LocaleFromEnvironment());
    QAL::Trace(std::string("Texts in ") + QAL::LanguageCode(language));
    GAME::LoadStrings(Ctx(), language);
    // Before anything is made or written: one game per player files.
    QAL::GameLock lock(profileFolder);
    if (lock.Take() == QAL::GameLock::BUSY)
        return AnotherCopy(lock, program);
    lock.Listen([] {
        SDL_Event show{};
        show.type = QAL::ShowRequestEvent();
        SDL_PushEvent(&show);
    });

    // The one application object, made and bound here.
    QAL::GetGame();
    QAL::TheGame()->windowedOnly = line.windowed;
    QAL::TheGame()->textLanguage = language;
    if (QAL::LANGUAGE saved; QAL::ParseLanguage(savedLanguage, saved) == QAL::LANGUAGE_CODE::KNOWN)
        QAL::TheGame()->languageChoice = savedLanguage;

    QAL::Trace("Programm starting ");
    if (!Ctx().text.chWND_NAME.empty())
        QAL::TheGame()->SetGameName(Ctx().text.chWND_NAME.c_str());
    QAL::TheGame()->SetGameName(Ctx().cfg.chTEXT_PRODUCT_NAME);
    QAL::TheGame()->SetIni(&Initgoizflhgz);
    QAL::TheGame()->SetRnd(&Renderjbxoig);
    QAL::TheGame()->SetUpd(&Updatenjlkxfdg);
    QAL::TheGame()->SetKillFocusFunc(&KillFocus);
    QAL::TheGame()->SetPostRnd(&PostRndr);
    QAL::TheGame()->SetSetFocusFunc(&FocusG);
    QAL::TheGame()->SetExitFunc(&GameEnds);
    QAL::TheGame()->deviceResetFunc = &PuzzleReset;
    QAL::TheGame()->SetClearColor(static_cast<int>(0xFF000000u));
    QAL::TheGame()->random.Seed(static_cast<float>(QAL::TheGame()->timer.GetCurTime()));
    QAL::Trace("Programm starting init...");
    QAL::TheGame()->Init(Ctx().cfg.chTEXT_COMPANY_NAME, Ctx().cfg.chTEXT_PRODUCT_NAME);
    return QAL::TheGame()->Run();
}

} // namespace GAME
