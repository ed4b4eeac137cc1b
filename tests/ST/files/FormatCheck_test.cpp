#include <gtest/gtest.h>

#include "ST/files/FormatCheck.h"

TEST(FormatCheck, TextMayAskOnlyForWhatItsDefaultIsGiven)
{
    const struct {
        const char* text;
        const char* model;
        bool fits;
    } cases[] = {
        {"Добро пожаловать, %s !", "Добро пожаловать, %s !", true},
        {"Привет, %s", "Добро пожаловать, %s !", true},
        {"Привет", "Добро пожаловать, %s !", true},  // printf ignores unused arguments
        {"%i", "%s", false},
        {"%s %s", "%s", false},
        {"%d", "%i", true},
        {"%-5i", "%i", true},
        {"%i:%i", "Время:\t\t%0*i:%0*i", true},
        {"%0*i:%0*i:%0*i", "Время:\t\t%0*i:%0*i", false},
        {"%s", "%0*i", false},
        {"%.*s", "%s", false},
        {"%i%%", "\nСобрано:\t\t\t%i%%", true},
        {"100%%", "Настройки", true},
        {"100%", "Настройки", false},
        {"50% off", "Настройки", false},  // "% o" is a conversion
        {"%n", "%i", false},
        {"%p", "%s", false},
        {"%li", "%i", false},
        {"%1$s", "%s", false},
        {"%f", "%i", false},
        {"", "", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QAL::FormatFits(c.text, c.model), c.fits) << '"' << c.text << "\" for \"" << c.model << '"';
}
