#include "ST/files/LoadConfig.h"

#include <pugixml.hpp>

#include "ST/core/Trace.h"
#include "ST/files/ConfigFile.h"
#include "ST/files/GetXML.h"
#include "ST/files/ResourceFile.h"
#include "ST/files/StringTable.h"
#include "ST/files/iFile.h"

namespace {

// An existing file is never rewritten, not even a broken one.
void Read(const char* path, void (*saveDefault)(), void (*read)(const pugi::xml_document&))
{
    if (!QAL::ifile.CheckFileExist(path))
        saveDefault();
    pugi::xml_document doc;
    QAL::LoadXmlFile(doc, path);
    read(doc);
}

} // namespace

void LoadConfig()
{
    QAL::Trace("RESOURCE LOADING...");
    Read("resource.xml", &SaveDefaultResource, &ReadResource);
    QAL::Trace("load config...");
    Read("config.xml", &SaveDefaultConfig, &ReadConfig);
    QAL::Trace("load strings...");
    Read("strings.xml", &SaveDefaultStrings, &ReadStrings);
    QAL::Trace("RESOURCE LOADING   OK");
}
