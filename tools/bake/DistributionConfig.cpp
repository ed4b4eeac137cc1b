#include "tools/bake/DistributionConfig.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <pugixml.hpp>
#include <unistd.h>
#include "GAME/context/CONTEXT.h"


namespace BAKE {

namespace {

// The game's own default file, written where it writes it: the working
// folder, here a temporary one. Empty when it could not be made.
template <class Save>
std::string WrittenByTheGame(Save save, const char* name)
{
    char tmpl[] = "/tmp/kusochki-config-XXXXXX";
    if (::mkdtemp(tmpl) == nullptr)
        return {};
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(tmpl);
    const bool saved = save();
    std::filesystem::current_path(previous);
    std::ostringstream text;
    if (saved)
        text << std::ifstream(std::filesystem::path(tmpl) / name, std::ios::binary).rdbuf();
    std::filesystem::remove_all(tmpl);
    return text.str();
}

} // namespace

std::string DistributionConfig()
{
    pugi::xml_document doc;
    const std::string defaults = WrittenByTheGame(&GAME::SaveDefaultConfig, "config.xml");
    doc.load_string(defaults.c_str());
    std::ostringstream text;
    pugi::xml_node root = doc.first_child();
    for (const char* key : {"product", "company"})
        root.prepend_child(key).append_attribute("var") = "Kusochki";
    doc.save(text, "\t", pugi::format_indent);
    return text.str();
}

std::string DefaultResourceText()
{
    return WrittenByTheGame(&GAME::SaveDefaultResource, "resource.xml");
}

std::string DefaultStringsText(QAL::LANGUAGE language)
{
    return WrittenByTheGame([language] { return GAME::SaveDefaultStrings(language); }, QAL::StringsFileName(language));
}

} // namespace BAKE
