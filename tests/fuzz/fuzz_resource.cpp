// resource.xml, read by position as the game reads it.
#include <cstddef>
#include <cstdint>

#include <pugixml.hpp>

#include "DefaultSeed.h"

#include "GAME/context/RESOURCE_NAMES.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    WriteDefaultSeed("resource.xml", &GAME::DefaultResource);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pugi::xml_document doc;
    doc.load_buffer(data, size);
    GAME::RESOURCE_NAMES names;
    GAME::ReadResource(doc, names);
    return 0;
}
