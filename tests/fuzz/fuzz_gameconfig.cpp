// game.xml, the chosen screen, read as the game reads it at start.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <pugixml.hpp>

#include "FuzzFile.h"

#include "ST/app/GAME_CONFIG.h"
#include "ST/files/GetXML.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = FuzzFile("game.xml", data, size);
    pugi::xml_document doc;
    QAL::LoadXmlFile(doc, path.c_str());
    GAME_CONFIG config;
    std::string why;
    const JST::iPOINT smallest(1024, 768);
    // What is accepted must be a window the game can open.
    if (config.Read(doc, smallest, why) && (config.resX < smallest.x || config.resY < smallest.y))
        std::abort();
    return 0;
}
