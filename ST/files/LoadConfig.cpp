#include "ST/files/LoadConfig.h"

#include <string>

#include <pugixml.hpp>

#include "ST/core/Trace.h"
#include "ST/files/ConfigFile.h"
#include "ST/files/GetXML.h"
#include "ST/files/ResourceFile.h"
#include "ST/files/StringTable.h"
#include "ST/files/iFile.h"

namespace {

// A missing file is written with the defaults, which are used whether or not
// that worked (an installed game may run from a read-only folder). An
// existing file is never rewritten, not even a broken one: one that cannot be
// parsed stands for the defaults.
template <class Save, class Make, class Use>
void Read(const char* path, Save saveDefault, Make makeDefault, Use read)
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

void LoadConfigFiles()
{
    QAL::Trace("RESOURCE LOADING...");
    Read("resource.xml", &SaveDefaultResource, &DefaultResource, &ReadResource);
    QAL::Trace("load config...");
    Read("config.xml", &SaveDefaultConfig, &DefaultConfig, &ReadConfig);
}

void LoadStrings(QAL::LANGUAGE language)
{
    QAL::Trace("load strings...");
    Read(
        QAL::StringsFileName(language), [language] { return SaveDefaultStrings(language); },
        [language](pugi::xml_document& doc) { DefaultStrings(doc, language); },
        [language](const pugi::xml_document& doc) { ReadStrings(doc, language); });
    QAL::Trace("RESOURCE LOADING   OK");
}

void LoadConfig(QAL::LANGUAGE language)
{
    LoadConfigFiles();
    LoadStrings(language);
}
