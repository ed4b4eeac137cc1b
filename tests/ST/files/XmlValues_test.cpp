#include <gtest/gtest.h>

#include <climits>
#include <string>

#include <pugixml.hpp>

#include "ST/files/XmlValues.h"

TEST(XmlValues, IntegersAreSignedDecimalAndSaturate)
{
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"-13744777", -13744777},   {"0xFF2E4577", 0},  {"4281222519", INT_MAX}, {"-4281222519", INT_MIN},
        {"99999999999999999999999", INT_MAX}, {"2147483647", INT_MAX}, {"-2147483648", INT_MIN},
        {"", 0}, {"abc", 0}, {" 42", 42}, {"+7", 7}, {"12px", 12}, {"1e3", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QAL::ParseInt(c.text), c.value) << c.text;
    EXPECT_EQ(QAL::ParseInt(nullptr), 0);
}

TEST(XmlValues, FloatsAreDecimalText)
{
    const struct {
        const char* text;
        float value;
    } cases[] = {
        {"0.45", 0.45f}, {"15", 15.0f}, {"-1.5e1", -15.0f}, {" 0.3", 0.3f}, {"+2.5", 2.5f}, {"1.3px", 1.3f},
        {"", 0.0f}, {"x", 0.0f}, {"0x10", 0.0f}, {"1e999", 0.0f}, {",5", 0.0f},
        // No setting means "not a number" or "endless".
        {"nan", 0.0f}, {"NaN", 0.0f}, {"-nan(1)", 0.0f}, {"inf", 0.0f}, {"-inf", 0.0f}, {"Infinity", 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QAL::ParseFloat(c.text), c.value) << c.text;
}

TEST(XmlValues, NumbersAreWrittenAsPercentDAndPercentG)
{
    pugi::xml_document doc;
    pugi::xml_attribute attr = doc.append_child("e").append_attribute("var");
    const struct {
        float value;
        const char* text;
    } floats[] = {{0.45f, "0.45"}, {1.3f, "1.3"}, {15.0f, "15"}, {0.0f, "0"}, {-0.85f, "-0.85"},
                  {1e7f, "1e+07"}, {123456.7f, "123457"}, {0.0001f, "0.0001"}};
    for (const auto& f : floats) {
        QAL::WriteFloat(attr, f.value);
        EXPECT_STREQ(attr.value(), f.text);
    }
    QAL::WriteInt(attr, INT_MIN);
    EXPECT_STREQ(attr.value(), "-2147483648");
    QAL::WriteInt(attr, static_cast<int>(0xFF2E4577u));
    EXPECT_STREQ(attr.value(), "-13744777");
    EXPECT_EQ(QAL::ReadInt(attr), static_cast<int>(0xFF2E4577u));
}

TEST(XmlValues, AssignTextOwnsACopyAndReleasesTheOldOne)
{
    char* global = nullptr;
    std::string source = "Font_big.fnt";
    QAL::AssignText(global, source.c_str());
    source[0] = 'X';
    EXPECT_STREQ(global, "Font_big.fnt");
    QAL::AssignText(global, "");
    EXPECT_STREQ(global, "");
    QAL::AssignText(global, nullptr);
    EXPECT_EQ(global, nullptr);
}
