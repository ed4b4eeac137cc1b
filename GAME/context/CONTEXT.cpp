#include "GAME/context/CONTEXT.h"

#include <string>

#include <pugixml.hpp>

#include "ST/core/Trace.h"
#include "ST/files/GetXML.h"
#include "ST/files/iFile.h"

namespace GAME {

namespace {

// A missing file is written with the defaults, which are used whether or not
// that worked (an installed game may run from a read-only folder). An
// existing file is never rewritten, not even a broken one: one that cannot be
// parsed stands for the defaults.
template <class Save, class Make, class Use>
void ReadOrDefault(const char* path, Save saveDefault, Make makeDefault, Use read)
{
    pugi::xml_document doc;
    if (!QAL::ifile.CheckFileExist(path)) {
        if (!saveDefault())
            QAL::Trace(std::string(path) + " not written: the built-in defaults are used");
        makeDefault(doc);
    } else if (!QAL::LoadXmlFile(doc, path)) {
        QAL::Trace(std::string(path) + " cannot be parsed: the built-in defaults are used");
        makeDefault(doc);
    }
    read(doc);
}

} // namespace

CONTEXT* CONTEXT::bound = nullptr;

CONTEXT::~CONTEXT()
{
    if (bound == this)
        bound = nullptr;
}

CONTEXT* CONTEXT::Bind(CONTEXT* context)
{
    CONTEXT* previous = bound;
    bound = context;
    return previous;
}

void LoadConfigFiles(CONTEXT& context)
{
    QAL::Trace("RESOURCE LOADING...");
    ReadOrDefault("resource.xml", &SaveDefaultResource, &DefaultResource,
         [&context](const pugi::xml_document& doc) { ReadResource(doc, context.res); });
    QAL::Trace("load config...");
    ReadOrDefault("config.xml", &SaveDefaultConfig, &DefaultConfig,
         [&context](const pugi::xml_document& doc) { ReadConfig(doc, context.cfg); });
}

void LoadStrings(CONTEXT& context, QAL::LANGUAGE language)
{
    QAL::Trace("load strings...");
    ReadOrDefault(
        QAL::StringsFileName(language), [language] { return SaveDefaultStrings(language); },
        [language](pugi::xml_document& doc) { DefaultStrings(doc, language); },
        [&context, language](const pugi::xml_document& doc) { ReadStrings(doc, context.text, language); });
    QAL::Trace("RESOURCE LOADING   OK");
}

void LoadConfig(CONTEXT& context, QAL::LANGUAGE language)
{
    LoadConfigFiles(context);
    LoadStrings(context, language);
}

} // namespace GAME
