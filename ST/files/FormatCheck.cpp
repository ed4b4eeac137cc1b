#include "ST/files/FormatCheck.h"

#include <cstring>
#include <optional>
#include <string>

namespace QAL {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Skips a width or a precision; a '*' takes an int argument.
const char* SkipCount(const char* p, std::string& kinds)
{
    if (*p == '*') {
        kinds += 'i';
        return p + 1;
    }
    while (IsDigit(*p))
        ++p;
    return p;
}

char ArgumentOf(char conversion)
{
    if (conversion != '\0' && std::strchr("diouxXc", conversion) != nullptr)
        return 'i';
    if (conversion == 's')
        return 's';
    if (conversion != '\0' && std::strchr("eEfFgGaA", conversion) != nullptr)
        return 'f';
    return '\0';
}

// One conversion after its '%'; null when the game could not serve it.
const char* ReadConversion(const char* p, std::string& kinds)
{
    while (*p != '\0' && std::strchr("-+ #0", *p) != nullptr)
        ++p;
    p = SkipCount(p, kinds);
    if (*p == '.')
        p = SkipCount(p + 1, kinds);
    const char argument = ArgumentOf(*p);
    if (argument == '\0')
        return nullptr;
    kinds += argument;
    return p + 1;
}

// The arguments a format consumes, one letter each, or nothing when broken.
std::optional<std::string> Arguments(const char* format)
{
    std::string kinds;
    for (const char* p = format; *p != '\0';) {
        if (*p != '%') {
            ++p;
        } else if (p[1] == '%') {
            p += 2;
        } else if ((p = ReadConversion(p + 1, kinds)) == nullptr) {
            return std::nullopt;
        }
    }
    return kinds;
}

} // namespace

bool FormatFits(const char* text, const char* model)
{
    const std::optional<std::string> given = Arguments(model);
    const std::optional<std::string> asked = Arguments(text);
    return given && asked && given->starts_with(*asked);
}

} // namespace QAL
