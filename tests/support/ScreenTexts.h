#pragma once
// A screen size and the language its texts are read in, for tests run on
// every screen in both languages.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "ST/files/Language.h"

struct SCREEN_TEXTS {
    int x, y;
    QAL::LANGUAGE language;
};

// As the test's parameter is shown.
inline void PrintTo(const SCREEN_TEXTS& s, std::ostream* out)
{
    *out << s.x << "x" << s.y << (s.language == QAL::LANGUAGE::ENGLISH ? " in English" : " in Russian");
}

inline const SCREEN_TEXTS kScreensInBothLanguages[] = {{1024, 768, QAL::LANGUAGE::RUSSIAN},
                                                       {1920, 1080, QAL::LANGUAGE::RUSSIAN},
                                                       {1024, 768, QAL::LANGUAGE::ENGLISH},
                                                       {1920, 1080, QAL::LANGUAGE::ENGLISH}};

// "1024x768", "1024x768English".
inline std::string ScreenTextsName(const ::testing::TestParamInfo<SCREEN_TEXTS>& info)
{
    const bool english = info.param.language == QAL::LANGUAGE::ENGLISH;
    return std::to_string(info.param.x) + "x" + std::to_string(info.param.y) + (english ? "English" : "");
}

// A screenshot's tag: "1024x768", "1024x768_en".
inline std::string ScreenTextsTag(int w, int h, QAL::LANGUAGE language)
{
    return std::to_string(w) + "x" + std::to_string(h) + (language == QAL::LANGUAGE::ENGLISH ? "_en" : "");
}
