#pragma once
// The languages the game's texts come in, and how one is chosen: the
// command line, then the player's choice in game.xml, then the desktop's
// locale.
#include <string_view>

namespace QAL {

enum class LANGUAGE { RUSSIAN, ENGLISH };

// What the locale variables hold; null or empty is unset.
struct LOCALE_ENV {
    const char* language = nullptr;  // LANGUAGE, a colon list
    const char* lcAll = nullptr;
    const char* lcMessages = nullptr;
    const char* lang = nullptr;
};

enum class LANGUAGE_CODE { KNOWN, UNKNOWN };

// The process's own locale variables.
LOCALE_ENV LocaleFromEnvironment();

// The messages locale is the first set of LC_ALL, LC_MESSAGES, LANG (none:
// C). Unless it is C or POSIX, the first entry of LANGUAGE naming a
// language the game has wins; otherwise the locale decides: Russian for
// ru*, English for everything else.
LANGUAGE LanguageFromLocale(const LOCALE_ENV& env);

// What the game's texts are in: the command line's language (asked, "ru"
// or "en"), else the one game.xml names (saved), else the locale's. An
// empty or unknown code stands for none.
LANGUAGE ChooseLanguage(std::string_view asked, std::string_view saved, const LOCALE_ENV& env);

// "ru" or "en" (a locale name such as ru_RU.UTF-8 counts as its language).
LANGUAGE_CODE ParseLanguage(std::string_view code, LANGUAGE& language);
// "ru" or "en", as game.xml and --lang write it.
const char* LanguageCode(LANGUAGE language);
// The language's own name for itself, as the settings window offers it.
const char* LanguageName(LANGUAGE language);
// Where a distribution or a player edits the language's texts: strings.xml
// for Russian, which it always was, strings_<code>.xml for the others.
const char* StringsFileName(LANGUAGE language);

} // namespace QAL
