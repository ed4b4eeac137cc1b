#pragma once
// The English texts of the string table, key by key; the keys, their order
// and the arguments each text is drawn with are the Russian table's.
#include <span>

namespace GAME {

struct TRANSLATED_TEXT {
    const char* key;
    const char* text;
};

std::span<const TRANSLATED_TEXT> EnglishStrings();

} // namespace GAME
