#include "ST/files/Language.h"

#include <cstdlib>
#include <string>

namespace QAL {

namespace {

bool IsSetVariable(const char* value)
{
    return value != nullptr && value[0] != '\0';
}

// C, POSIX and their variants such as C.UTF-8 choose no language.
bool IsPlainLocale(std::string_view locale)
{
    const std::string_view base = locale.substr(0, locale.find_first_of(".@"));
    return base == "C" || base == "POSIX";
}

// "ru", "ru_RU", "ru.UTF-8", "ru@..." name Russian; "rue" does not.
bool NamesLanguage(std::string_view locale, std::string_view code)
{
    if (!locale.starts_with(code))
        return false;
    const std::string_view rest = locale.substr(code.size());
    return rest.empty() || rest[0] == '_' || rest[0] == '.' || rest[0] == '@';
}

} // namespace

LOCALE_ENV LocaleFromEnvironment()
{
    return {std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")};
}

LANGUAGE LanguageFromLocale(const LOCALE_ENV& env)
{
    std::string_view locale = "C";
    for (const char* value : {env.lcAll, env.lcMessages, env.lang}) {
        if (IsSetVariable(value)) {
            locale = value;
            break;
        }
    }
    if (!IsPlainLocale(locale) && IsSetVariable(env.language)) {
        std::string_view list = env.language;
        while (!list.empty()) {
            const size_t colon = list.find(':');
            LANGUAGE language;
            if (ParseLanguage(list.substr(0, colon), language) == LANGUAGE_CODE::KNOWN)
                return language;
            list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        }
    }
    return NamesLanguage(locale, "ru") ? LANGUAGE::RUSSIAN : LANGUAGE::ENGLISH;
}

LANGUAGE ChooseLanguage(std::string_view asked, std::string_view saved, const LOCALE_ENV& env)
{
    LANGUAGE language;
    if (ParseLanguage(asked, language) == LANGUAGE_CODE::KNOWN)
        return language;
    if (ParseLanguage(saved, language) == LANGUAGE_CODE::KNOWN)
        return language;
    return LanguageFromLocale(env);
}

LANGUAGE_CODE ParseLanguage(std::string_view code, LANGUAGE& language)
{
    if (NamesLanguage(code, "ru")) {
        language = LANGUAGE::RUSSIAN;
        return LANGUAGE_CODE::KNOWN;
    }
    if (NamesLanguage(code, "en")) {
        language = LANGUAGE::ENGLISH;
        return LANGUAGE_CODE::KNOWN;
    }
    return LANGUAGE_CODE::UNKNOWN;
}

const char* LanguageCode(LANGUAGE language)
{
    return language == LANGUAGE::RUSSIAN ? "ru" : "en";
}

const char* LanguageName(LANGUAGE language)
{
    return language == LANGUAGE::RUSSIAN ? "Русский" : "English";
}

const char* StringsFileName(LANGUAGE language)
{
    return language == LANGUAGE::RUSSIAN ? "strings.xml" : "strings_en.xml";
}

} // namespace QAL
