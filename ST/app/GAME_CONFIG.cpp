#include "ST/app/GAME_CONFIG.h"

#include "ST/files/RegularFile.h"

bool GAME_CONFIG::Read(const pugi::xml_document& doc, JST::iPOINT smallest, std::string& why)
{
    const pugi::xml_node main = doc.first_child().first_child();
    const int w = main.attribute("resX").as_int();
    const int h = main.attribute("resY").as_int();
    // A window smaller than the smallest screen would start at 0 x 0 or
    // unusably small.
    if (w < smallest.x || h < smallest.y || w <= 0 || h <= 0) {
        why = std::to_string(w) + " x " + std::to_string(h);
        return false;
    }
    resX = w;
    resY = h;
    support1024 = main.attribute("support1024").as_bool();
    fullScreen = main.attribute("FullScreen").as_bool();
    language = main.attribute("language").value();
    return true;
}

std::string GAME_CONFIG::LanguageIn(const std::string& path)
{
    std::string bytes;
    if (QAL::RegularFile::Read(path, bytes, nullptr) != QAL::RegularFile::READ)
        return {};
    pugi::xml_document doc;
    if (!doc.load_buffer(bytes.data(), bytes.size()))
        return {};
    return doc.first_child().first_child().attribute("language").value();
}
