#include "tools/bake/DistributionConfig.h"

#include <filesystem>
#include <sstream>

#include <pugixml.hpp>
#include <unistd.h>

#include "ST/files/ConfigFile.h"

namespace BAKE {

namespace {

// The game's own default file, written where it writes it: the working folder.
std::string DefaultConfigText()
{
    char tmpl[] = "/tmp/kusochki-config-XXXXXX";
    if (::mkdtemp(tmpl) == nullptr)
        return {};
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(tmpl);
    SaveDefaultConfig();
    std::filesystem::current_path(previous);
    pugi::xml_document doc;
    doc.load_file((std::filesystem::path(tmpl) / "config.xml").c_str());
    std::filesystem::remove_all(tmpl);
    std::ostringstream text;
    pugi::xml_node root = doc.first_child();
    for (const char* key : {"product", "company"})
        root.prepend_child(key).append_attribute("var") = "Kusochki";
    doc.save(text, "\t", pugi::format_indent);
    return text.str();
}

} // namespace

std::string DistributionConfig()
{
    return DefaultConfigText();
}

} // namespace BAKE
