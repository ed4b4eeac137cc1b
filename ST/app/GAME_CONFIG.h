#pragma once
// What game.xml holds: the chosen screen and whether it is full screen.
#include <string>

#include <pugixml.hpp>

#include "ST/core/iPOINT.h"

struct GAME_CONFIG {
    int resX = 1024;
    int resY = 768;
    bool support1024 = false;
    bool fullScreen = false;
    std::string language;  // the player's choice, "ru" or "en"; empty: the desktop's

    // Fills the fields from a parsed game.xml; a file asking for a window
    // smaller than `smallest` (or for none) is refused with the fields
    // untouched and the reason in `why`.
    bool Read(const pugi::xml_document& doc, JST::iPOINT smallest, std::string& why);

    // The language the game.xml at path names, read before the texts are;
    // empty when there is no file, or it names none or cannot be read.
    static std::string LanguageIn(const std::string& path);
};
