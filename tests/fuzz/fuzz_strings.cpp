// strings.xml with its format check; the input's tail after a NUL byte is
// also tried as a text against the head as its model.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include <pugixml.hpp>

#include "DefaultSeed.h"

#include "ST/files/FormatCheck.h"
#include "GAME/context/TEXTS.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    WriteDefaultSeed("strings.xml", [](pugi::xml_document& doc) { GAME::DefaultStrings(doc); });
    WriteDefaultSeed("strings_en.xml", [](pugi::xml_document& doc) { GAME::DefaultStrings(doc, QAL::LANGUAGE::ENGLISH); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pugi::xml_document doc;
    doc.load_buffer(data, size);
    GAME::TEXTS texts;
    GAME::ReadStrings(doc, texts);
    GAME::ReadStrings(doc, texts, QAL::LANGUAGE::ENGLISH);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const size_t cut = bytes.find('\0');
    if (cut != std::string::npos)
        QAL::FormatFits(bytes.c_str() + cut + 1, bytes.c_str());
    return 0;
}
