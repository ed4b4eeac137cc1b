// config.xml, the distribution's configuration.
#include <cstddef>
#include <cstdint>

#include <pugixml.hpp>

#include "DefaultSeed.h"

#include "ST/files/ConfigFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    WriteDefaultSeed("config.xml", &DefaultConfig);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pugi::xml_document doc;
    doc.load_buffer(data, size);
    ReadConfig(doc);
    return 0;
}
