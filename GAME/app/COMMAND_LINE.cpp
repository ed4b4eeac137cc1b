#include "GAME/app/COMMAND_LINE.h"

#include <string_view>

#include "BuildInfo.h"

namespace GAME {

namespace {

constexpr std::string_view kDataDir = "--data-dir";
constexpr std::string_view kLang = "--lang";

bool IsLanguageCode(std::string_view code)
{
    return code == "ru" || code == "en";
}

} // namespace

void COMMAND_LINE::Parse(int argc, const char* const* argv)
{
    for (int i = 1; i < argc && error.empty(); ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h")
            help = true;
        else if (arg == "--version")
            version = true;
        else if (arg == "--windowed")
            windowed = true;
        else if (arg == kDataDir && i + 1 < argc && argv[i + 1][0] != '\0')
            dataDir = argv[++i];
        else if (arg.starts_with(std::string(kDataDir) + "=") && arg.size() > kDataDir.size() + 1)
            dataDir = arg.substr(kDataDir.size() + 1);
        else if (arg == kDataDir || arg.starts_with(std::string(kDataDir) + "="))
            error = "option '--data-dir' needs a folder";
        else if (arg == kLang && i + 1 < argc && IsLanguageCode(argv[i + 1]))
            language = argv[++i];
        else if (arg.starts_with(std::string(kLang) + "=") && IsLanguageCode(arg.substr(kLang.size() + 1)))
            language = arg.substr(kLang.size() + 1);
        else if (arg == kLang || arg.starts_with(std::string(kLang) + "="))
            error = "option '--lang' needs 'ru' or 'en'";
        else
            error = "unknown option '" + std::string(arg) + "'";
    }
}

std::string COMMAND_LINE::Usage(const std::string& program)
{
    return "Usage: " + program + " [OPTION]...\n"
           "A jigsaw-puzzle game: pick a picture, cut it into pieces, put it together.\n"
           "\n"
           "  --windowed        start in a window, whatever the saved settings say\n"
           "  --data-dir DIR    read the game's data (packs, fonts, pictures, settings\n"
           "                    files) from DIR instead of the installed folder\n"
           "  --lang ru|en      show the game in Russian or English for this run;\n"
           "                    by default the language chosen in the settings,\n"
           "                    or else the desktop's (Russian for ru*, else English)\n"
           "  -h, --help        show this help and exit\n"
           "  --version         show the version and exit\n"
           "\n"
           "Players' settings, progress and saved puzzles are kept in\n"
           "$XDG_DATA_HOME/Kusochki/Kusochki/ (by default ~/.local/share/Kusochki/Kusochki/).\n";
}

std::string COMMAND_LINE::VersionText()
{
    return std::string("kusochki ") + KUSOCHKI_VERSION + "\n";
}

} // namespace GAME
