#include "GAME/scores/PROGRESS_FILE.h"

#include <cstdio>
#include <filesystem>

#include <pugixml.hpp>

#include "ST/core/Trace.h"
#include "ST/files/AtomicFile.h"
#include "ST/files/GetXML.h"
#include "ST/files/RegularFile.h"

namespace GAME {

PROGRESS_FILE::STATE PROGRESS_FILE::Load(const std::string& path, pugi::xml_document& doc)
{
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return MISSING;
    if (!QAL::LoadXmlFile(doc, path.c_str()) || !doc.child("root"))
        return DAMAGED;
    return READ;
}

std::vector<PROGRESS_FILE::ENTRY> PROGRESS_FILE::Read(const std::string& path)
{
    std::vector<ENTRY> entries;
    pugi::xml_document doc;
    if (Load(path, doc) != READ)
        return entries;
    for (pugi::xml_node e : doc.child("root").children("element")) {
        ENTRY entry;
        entry.face = e.attribute("face").as_string();
        entry.score = e.attribute("score").as_int();
        entry.count = e.attribute("count").as_int();
        entry.rotation = e.attribute("rotata").as_bool();
        entry.time = e.attribute("time").as_float();
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::string PROGRESS_FILE::KeepAside(const std::string& path)
{
    return QAL::RegularFile::KeepAside(path);
}

bool PROGRESS_FILE::Append(const std::string& path, const ENTRY& entry)
{
    pugi::xml_document doc;
    STATE state = Load(path, doc);
    if (state == DAMAGED) {
        const std::string aside = KeepAside(path);
        if (aside.empty()) {
            QAL::Trace("Progress file damaged and cannot be moved aside; this win is not recorded: " + path);
            return false;
        }
        QAL::Trace("Progress file damaged, kept as " + aside + "; a new one is started");
        doc.reset();
        state = MISSING;
    }
    if (state == MISSING) {
        pugi::xml_node decl = doc.append_child(pugi::node_declaration);
        decl.append_attribute("version") = "1.0";
        doc.append_child("root");
    }
    pugi::xml_node e = doc.child("root").append_child("element");
    e.append_attribute("face") = entry.face.c_str();
    e.append_attribute("score") = entry.score;
    e.append_attribute("count") = entry.count;
    e.append_attribute("rotata") = entry.rotation;
    char time[32];
    std::snprintf(time, sizeof time, "%g", static_cast<double>(entry.time));
    e.append_attribute("time") = time;
    std::string error;
    if (!QAL::AtomicFile::WriteXml(path, doc, "\t", pugi::format_indent, &error)) {
        QAL::Trace("Progress not saved: " + error);
        return false;
    }
    return true;
}

} // namespace GAME
