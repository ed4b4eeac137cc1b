#include <gtest/gtest.h>

#include <string>

#include "ST/files/Language.h"

using QAL::LANGUAGE;
using QAL::LOCALE_ENV;

TEST(Language, TheLocaleVariablesInTheirOrder)
{
    const LANGUAGE ru = LANGUAGE::RUSSIAN, en = LANGUAGE::ENGLISH;
    const struct {
        LOCALE_ENV env;
        LANGUAGE language;
    } cases[] = {
        {{}, en},                                          // nothing set: the C locale
        {{nullptr, nullptr, nullptr, "ru_RU.UTF-8"}, ru},
        {{nullptr, nullptr, nullptr, "ru"}, ru},
        {{nullptr, nullptr, nullptr, "ru_UA@euro"}, ru},
        {{nullptr, nullptr, nullptr, "en_GB.UTF-8"}, en},
        {{nullptr, nullptr, nullptr, "de_DE.UTF-8"}, en},
        {{nullptr, nullptr, nullptr, "C"}, en},
        {{nullptr, nullptr, nullptr, "C.UTF-8"}, en},
        {{nullptr, nullptr, nullptr, "POSIX"}, en},
        {{nullptr, nullptr, nullptr, "rue_UA"}, en},       // Rusyn is not Russian
        // LC_ALL before LC_MESSAGES before LANG; an empty one is unset.
        {{nullptr, "ru_RU.UTF-8", "en_GB.UTF-8", "en_GB.UTF-8"}, ru},
        {{nullptr, "", "ru_RU.UTF-8", "en_GB.UTF-8"}, ru},
        {{nullptr, nullptr, "en_GB.UTF-8", "ru_RU.UTF-8"}, en},
        {{nullptr, "C", nullptr, "ru_RU.UTF-8"}, en},
        // LANGUAGE before all of them, unless the locale is C or POSIX.
        {{"ru", nullptr, nullptr, "en_GB.UTF-8"}, ru},
        {{"en_US:ru", nullptr, nullptr, "ru_RU.UTF-8"}, en},
        {{"ru", "de_DE.UTF-8", nullptr, nullptr}, ru},
        {{"de:fr:ru", nullptr, nullptr, "en_GB.UTF-8"}, ru},  // the first language the game has
        {{"de:fr", nullptr, nullptr, "ru_RU.UTF-8"}, ru},     // none of them: the locale's
        {{"::", nullptr, nullptr, "ru_RU.UTF-8"}, ru},
        {{"", nullptr, nullptr, "ru_RU.UTF-8"}, ru},
        {{"ru", nullptr, nullptr, nullptr}, en},              // the locale is C
        {{"ru", nullptr, nullptr, "C.UTF-8"}, en},
        {{"ru", "POSIX", nullptr, "en_GB.UTF-8"}, en},
    };
    for (const auto& c : cases) {
        auto show = [](const char* s) { return s == nullptr ? std::string("unset") : "'" + std::string(s) + "'"; };
        EXPECT_EQ(QAL::LanguageFromLocale(c.env), c.language)
            << "LANGUAGE " << show(c.env.language) << ", LC_ALL " << show(c.env.lcAll) << ", LC_MESSAGES "
            << show(c.env.lcMessages) << ", LANG " << show(c.env.lang);
    }
}

TEST(Language, TheCommandLineThenTheSavedChoiceThenTheLocale)
{
    const LOCALE_ENV russian{nullptr, nullptr, nullptr, "ru_RU.UTF-8"};
    const LOCALE_ENV german{nullptr, nullptr, nullptr, "de_DE.UTF-8"};
    EXPECT_EQ(QAL::ChooseLanguage("en", "ru", russian), LANGUAGE::ENGLISH);
    EXPECT_EQ(QAL::ChooseLanguage("ru", "en", german), LANGUAGE::RUSSIAN);
    EXPECT_EQ(QAL::ChooseLanguage("", "en", russian), LANGUAGE::ENGLISH);
    EXPECT_EQ(QAL::ChooseLanguage("", "ru", german), LANGUAGE::RUSSIAN);
    EXPECT_EQ(QAL::ChooseLanguage("", "", russian), LANGUAGE::RUSSIAN);
    EXPECT_EQ(QAL::ChooseLanguage("", "", german), LANGUAGE::ENGLISH);
    // A game.xml naming a language the game does not have.
    EXPECT_EQ(QAL::ChooseLanguage("", "klingon", russian), LANGUAGE::RUSSIAN);
}

TEST(Language, CodesAndFilesRoundTrip)
{
    for (const LANGUAGE language : {LANGUAGE::RUSSIAN, LANGUAGE::ENGLISH}) {
        LANGUAGE read = language == LANGUAGE::RUSSIAN ? LANGUAGE::ENGLISH : LANGUAGE::RUSSIAN;
        EXPECT_EQ(QAL::ParseLanguage(QAL::LanguageCode(language), read), QAL::LANGUAGE_CODE::KNOWN);
        EXPECT_EQ(read, language);
    }
    LANGUAGE untouched = LANGUAGE::RUSSIAN;
    EXPECT_EQ(QAL::ParseLanguage("english", untouched), QAL::LANGUAGE_CODE::UNKNOWN);
    EXPECT_EQ(untouched, LANGUAGE::RUSSIAN);
    // The Russian file keeps the name it always had.
    EXPECT_STREQ(QAL::StringsFileName(LANGUAGE::RUSSIAN), "strings.xml");
    EXPECT_STREQ(QAL::StringsFileName(LANGUAGE::ENGLISH), "strings_en.xml");
}
