#pragma once
// Loading XML documents from plain files and from the current pack.
#include <memory>

#include <pugixml.hpp>

namespace QAL {

// Parses a plain file; a missing or malformed file, or anything but a regular
// file, leaves the document empty, never half-read. True when the file parsed.
bool LoadXmlFile(pugi::xml_document& doc, const char* path);

// The document name, from the current pack when one is set and opens, else
// from the plain file of that name (empty when missing or malformed). Null
// when the pack opens but lacks the entry or it does not decrypt. Leaves the
// pack open and its entry buffer in place.
std::unique_ptr<pugi::xml_document> GetXML(const char* name);

} // namespace QAL
