// Finished puzzles in the player's progress file: writing a win, and what
// the menu reads back (the score board button, the book's completion marks).
#include "GAME/screens/PUZZLE.h"

#include <cstdio>
#include <filesystem>

#include <pugixml.hpp>

#include "GAME/players/PROFILE.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/screens/FRAME.h"
#include "GAME/screens/FRAME_CHOISE_GROUP.h"
#include "GAME/screens/PLAY_PANEL.h"
#include "ST/core/Trace.h"
#include "ST/files/AtomicFile.h"
#include "ST/files/GetXML.h"
#include "ST/files/ResourceFile.h"
#include "ST/widgets/BUTTONACT.h"

namespace GAME {
namespace {

// Only a regular file that parses and has the root element; anything else
// must never be replaced by a file without the earlier records.
enum class PROGRESS { MISSING, DAMAGED, READ };

PROGRESS LoadProgress(const std::string& path, pugi::xml_document& doc)
{
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return PROGRESS::MISSING;
    if (!QAL::LoadXmlFile(doc, path.c_str()) || !doc.child("root"))
        return PROGRESS::DAMAGED;
    return PROGRESS::READ;
}

} // namespace

std::string PUZZLE::ProgressPath() const
{
    return std::string(profile->GetPlayerDir()) + (C_NAME_PROGRESS_FILE != nullptr ? C_NAME_PROGRESS_FILE : "");
}

void PUZZLE::SaveComplitePuzzle()
{
    if (engine == nullptr || completionSaved)
        return;
    completionSaved = true;
    QAL::Trace("Saving score...");
    const std::string path = ProgressPath();
    pugi::xml_document doc;
    switch (LoadProgress(path, doc)) {
    case PROGRESS::DAMAGED:
        QAL::Trace("Progress file damaged, this win is not recorded: " + path);
        profile->SaveSettings();
        return;
    case PROGRESS::MISSING:
        doc.append_child(pugi::node_declaration).append_attribute("version") = "1.0";
        doc.append_child("root");
        break;
    case PROGRESS::READ:
        if (IsThisPuzzleWasCollected(engine->smallPicturePath) != 1)
            QAL::Trace("100%    !!!");
        break;
    }
    pugi::xml_node e = doc.child("root").append_child("element");
    e.append_attribute("face") = engine->smallPicturePath.c_str();
    e.append_attribute("score") = engine->score;
    e.append_attribute("count") = engine->columns * engine->rows;
    e.append_attribute("rotata") = engine->rotationAllowed;
    char time[32];
    std::snprintf(time, sizeof time, "%g", static_cast<double>(engine->playTime));
    e.append_attribute("time") = time;
    std::string error;
    if (!QAL::AtomicFile::WriteXml(path, doc, "\t", pugi::format_indent, &error))
        QAL::Trace("Progress not saved: " + error);
    // The tools are put away for the win.
    if (playPanel)
        for (int tool = PLAY_PANEL::PICTURE_VIEW; tool <= PLAY_PANEL::MAGNIFIER; ++tool)
            playPanel->DropButton(tool);
    profile->SaveSettings();
}

int PUZZLE::IsThisPuzzleWasCollected(const std::string& face)
{
    if (CollectedFaces().count(face) != 0)
        return 1;
    QAL::Trace(face + " not detected ");
    return -1;
}

std::set<std::string> PUZZLE::CollectedFaces() const
{
    std::set<std::string> faces;
    pugi::xml_document doc;
    if (LoadProgress(ProgressPath(), doc) != PROGRESS::READ)
        return faces;
    for (pugi::xml_node e : doc.child("root").children("element"))
        faces.insert(e.attribute("face").as_string());
    return faces;
}

void PUZZLE::CheckScoreBoard()
{
    std::error_code error;
    scoresButton->Activate(std::filesystem::is_regular_file(ProgressPath(), error));
}

void PUZZLE::MarkCollected()
{
    const std::set<std::string> faces = CollectedFaces();
    for (auto& g : groups)
        for (auto& f : g->frames)
            f->collected = faces.count(f->thumbPath) != 0;
}

} // namespace GAME
