#include "ST/files/XmlValues.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace QAL {

namespace {

const char* SkipBlanks(const char* text)
{
    while (*text == ' ' || *text == '\t' || *text == '\n' || *text == '\r')
        ++text;
    return text;
}

} // namespace

int ParseInt(const char* text)
{
    if (text == nullptr)
        return 0;
    // strtoll already saturates at its own range and ignores hex without a
    // base of 0; the int range is clamped here.
    const long long value = std::strtoll(text, nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

float ParseFloat(const char* text)
{
    if (text == nullptr)
        return 0.0f;
    const char* begin = SkipBlanks(text);
    if (*begin == '+')
        ++begin;
    float value = 0.0f;
    const auto result = std::from_chars(begin, begin + std::strlen(begin), value, std::chars_format::general);
    return result.ec == std::errc() && std::isfinite(value) ? value : 0.0f;
}

int ReadInt(const pugi::xml_attribute& attr)
{
    return ParseInt(attr.value());
}

float ReadFloat(const pugi::xml_attribute& attr)
{
    return ParseFloat(attr.value());
}

int ClampSpan(int value)
{
    return std::clamp(value, -MAX_DRAWN_SPAN, MAX_DRAWN_SPAN);
}

int ReadSpan(const pugi::xml_attribute& attr)
{
    return ClampSpan(ReadInt(attr));
}

void WriteInt(pugi::xml_attribute attr, int value)
{
    char text[16];
    const auto result = std::to_chars(text, text + sizeof text - 1, value);
    *result.ptr = '\0';
    attr.set_value(text);
}

void WriteFloat(pugi::xml_attribute attr, float value)
{
    // Six significant digits in the shortest of fixed or exponent form: "%g".
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text - 1, static_cast<double>(value),
                                      std::chars_format::general, 6);
    *result.ptr = '\0';
    attr.set_value(text);
}

void AssignText(char*& global, const char* text)
{
    delete[] global;
    global = nullptr;
    if (text == nullptr)
        return;
    const size_t size = std::strlen(text) + 1;
    global = new char[size];
    std::memcpy(global, text, size);
}

} // namespace QAL
