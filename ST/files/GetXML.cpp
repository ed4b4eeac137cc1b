#include "ST/files/GetXML.h"

#include <string>

#include "ST/files/RegularFile.h"
#include "ST/files/iFile.h"

namespace QAL {

bool LoadXmlFile(pugi::xml_document& doc, const char* path)
{
    // A folder opens like a file and seems 2^63 bytes long; a pipe may never end.
    std::string bytes;
    if (path != nullptr && RegularFile::Read(path, bytes) == RegularFile::READ &&
        doc.load_buffer(bytes.data(), bytes.size()))
        return true;
    // pugixml keeps whatever it parsed before the error.
    doc.reset();
    return false;
}

std::unique_ptr<pugi::xml_document> GetXML(const char* name)
{
    auto doc = std::make_unique<pugi::xml_document>();
    if (ifile.currentPack == nullptr || ifile.ZipOpen(ifile.currentPack) != 1) {
        LoadXmlFile(*doc, name);
        return doc;
    }
    if (ifile.ZipFindFile(name) != 1 || ifile.ZipReadFile(ifile.currentPass) != 1)
        return nullptr;
    if (!doc->load_buffer(ifile.data, ifile.dataSize))
        doc->reset();
    return doc;
}

} // namespace QAL
