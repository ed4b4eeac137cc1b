#pragma once
// Values of the configuration files, read from and written to XML attributes.
//
// Integers are signed decimal and saturate at the int range, so a colour must
// be written as a negative number; floats are decimal text. Both ignore the C
// locale, which must never change what a configuration file means.
#include <pugixml.hpp>

namespace QAL {

// The largest size, position or offset in pixels a configuration or font
// file may give: the side of the largest texture. Larger numbers are clamped
// to it, so that sums of them stay within an int.
inline constexpr int MAX_DRAWN_SPAN = 16384;

// Signed decimal; parsing stops at the first non-digit; 0 when nothing parses.
int ParseInt(const char* text);
// Decimal floating-point text; 0 when nothing parses, it is out of range, or
// it is not a number or endless ("nan", "inf").
float ParseFloat(const char* text);

int ReadInt(const pugi::xml_attribute& attr);
float ReadFloat(const pugi::xml_attribute& attr);
// A size, position or offset in pixels, clamped to +-MAX_DRAWN_SPAN.
int ClampSpan(int value);
int ReadSpan(const pugi::xml_attribute& attr);
// Written as "%d" and "%g" would print them.
void WriteInt(pugi::xml_attribute attr, int value);
void WriteFloat(pugi::xml_attribute attr, float value);

// Replaces an owned text global with a new copy of text (null gives null).
void AssignText(char*& global, const char* text);

} // namespace QAL
