// config.xml, the distribution's configuration.
#include <cstddef>
#include <cstdint>

#include <pugixml.hpp>

#include "DefaultSeed.h"

#include "GAME/context/CONFIG_VALUES.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    WriteDefaultSeed("config.xml", &GAME::DefaultConfig);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pugi::xml_document doc;
    doc.load_buffer(data, size);
    GAME::CONFIG_VALUES values;
    GAME::ReadConfig(doc, values);
    return 0;
}
