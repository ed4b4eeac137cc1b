#include "GAME/screens/PUZZLE_SAVEPANEL.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include <pugixml.hpp>

#include "GAME/shared/OWN_PICTURES.h"
#include "GAME/shared/SharedArt.h"
#include "GAME/context/CONTEXT.h"
#include "GAME/puzzle/PUZZLE_STATE.h"
#include "GAME/screens/FRAME_CHOISE_GROUP.h"
#include "ST/app/ST_GAME.h"
#include "ST/core/ST_APP.h"
#include "ST/core/Trace.h"
#include "ST/files/GetXML.h"
#include "ST/files/PACK_SCOPE.h"
#include "ST/files/PackPasswords.h"
#include "ST/files/iFile.h"
#include "ST/gfx/QALGFX.h"

namespace {

// Numbered saves newest first, then any other names.
bool NewerFirst(const std::string& a, const std::string& b)
{
    const long na = std::strtol(a.c_str(), nullptr, 10), nb = std::strtol(b.c_str(), nullptr, 10);
    if (na != nb)
        return na > nb;
    return a > b;
}

std::vector<std::string> SaveNames(const std::string& folder)
{
    std::vector<std::string> names;
    QAL::QALVECPTR<char*>* found = QAL::ifile.FindDir(folder.c_str(), "*.pzl", 0);
    while (found != nullptr) {
        QAL::QALVECPTR<char*>* node = found;
        found = found->next;
        names.emplace_back(node->name);
        delete[] node->name;
        delete node;
    }
    std::sort(names.begin(), names.end(), NewerFirst);
    return names;
}

// An own picture's thumbnail is a plain file of the cache; the others lie
// in the thumbnail pack.
bool OwnFace(const std::string& face) { return GAME::OWN_PICTURES::IsRef(face); }

std::string ThumbnailFile(const std::string& face)
{
    return OwnFace(face) ? GAME::OWN_PICTURES::ThumbFor(GAME::OWN_PICTURES::NameOf(face)) : face;
}

} // namespace

PUZZLE_SAVEPANEL::PUZZLE_SAVEPANEL()
{
    const QAL::PACK_SCOPE menu(GAME::Ctx().res.C_NAME_PACK_MENU, C_PAS_MENY);
    nextButton = std::make_unique<JBUTTONMAP4>(GAME::Ctx().res.chGUI_BUTTON_SAVE_RIGHT);
    prevButton = std::make_unique<JBUTTONMAP4>(GAME::Ctx().res.chGUI_BUTTON_SAVE_LEFT);
    trashButton = std::make_unique<BUTTONACT>(GAME::Ctx().res.chGUI_BUTTON_TRASH, nullptr);
    QAL::Trace("SavePanel created");
}

int PUZZLE_SAVEPANEL::Fill(const std::string& folder)
{
    QAL::Trace("Adr in fill " + folder);
    int count = 0;
    for (const std::string& name : SaveNames(folder)) {
        QAL::Trace("detected save " + name);
        AddSave(folder + name);
        count = static_cast<int>(frames.size());
    }
    CheckButtons();
    return count;
}

void PUZZLE_SAVEPANEL::AddSave(const std::string& path)
{
    pugi::xml_document doc;
    if (!QAL::LoadXmlFile(doc, path.c_str())) {
        QAL::Trace("File not opened " + path);
        return;
    }
    const pugi::xml_node root = doc.first_child();
    const std::string face = root.attribute("ImgSmAdr").value();
    const bool own = OwnFace(face);
    const std::string thumb = ThumbnailFile(face);
    const QAL::PACK_SCOPE thumbnails(own ? nullptr : GAME::Ctx().res.C_NAME_PACK_IMAGE_PREV,
                                     own ? nullptr : C_PAS_IMAGE);
    // A damaged count is listed as no pieces; resuming refuses the file.
    int shortSide = root.attribute("Min").as_int();
    if (shortSide < 2 || shortSide > GAME::PUZZLE_STATE::MAX_SHORT_SIDE)
        shortSide = 0;
    auto frame = std::make_unique<FRAME>(thumb.c_str(), root.attribute("rt").as_bool(), shortSide);
    frame->thumbPath = face;
    frame->picturePath = root.attribute("ImgAdr").value();
    frame->savePath = path;
    // n pieces need n - 1 joins; a count too small to join shows nothing done.
    // In 64 bits: a damaged count may be anything an int holds.
    const int64_t needed = static_cast<int64_t>(frame->info->count) - 1;
    const int64_t joins = std::clamp<int64_t>(root.attribute("regCg").as_int(), 0, std::max<int64_t>(needed, 0));
    const int64_t percent = needed > 0 ? (joins * 100 + needed / 2) / needed : 0;
    frame->info->SetPercent(static_cast<int>(std::clamp<int64_t>(percent, 0, 100)));
    frames.push_back(std::move(frame));
}

void PUZZLE_SAVEPANEL::Clear()
{
    QAL::Trace("Clear start...");
    if (!frames.empty())
        QAL::Trace("Clearing..." + std::to_string(frames.size()));
    frames.clear();
    current = nullptr;
    QAL::Trace("Clear ok");
}

void PUZZLE_SAVEPANEL::SetPos(int width, int height)
{
    if (frames.empty())
        return;
    const auto part = [](int side, float fraction) { return static_cast<int>(static_cast<float>(side) * fraction); };
    Reset(part(width, GAME::Ctx().cfg.BOOKOPTSIZEULX) + GAME::Ctx().cfg.offsetfrompage,
          part(height, GAME::Ctx().cfg.BOOKOPTSIZEULY) + 40,
          part(width, GAME::Ctx().cfg.BOOKOPTSIZEDRX) - GAME::Ctx().cfg.offsetfrompage,
          part(height, GAME::Ctx().cfg.BOOKOPTSIZEDRY) - 40);
}

void PUZZLE_SAVEPANEL::Reset(int left, int top, int right, int bottom)
{
    for (size_t i = 0; i < frames.size(); ++i)
        FRAME_CHOISE_GROUP::Place(*frames[i], static_cast<int>(i % PAGE_SIZE) + 1, left, top, right, bottom);
    QAL::Trace("Saves reset...");
    const float r = static_cast<float>(right), b = static_cast<float>(bottom);
    nextButton->SetPos(static_cast<int>(r * 0.65f), static_cast<int>(b * 0.98f));
    prevButton->SetPos(static_cast<int>(r * 0.51f), static_cast<int>(b * 0.98f));
    trashButton->SetPos(static_cast<int>(r * 0.95f), static_cast<int>(b * 0.9f));
}

int PUZZLE_SAVEPANEL::PageEnd() const
{
    return std::min(static_cast<int>(frames.size()), (pageIndex + 1) * PAGE_SIZE);
}

FRAME* PUZZLE_SAVEPANEL::SelectedFrame() const
{
    if (selected < 0 || selected >= static_cast<int>(frames.size()))
        return nullptr;
    return frames[static_cast<size_t>(selected)].get();
}

int PUZZLE_SAVEPANEL::IndexOf(const std::string& path) const
{
    for (size_t i = 0; i < frames.size(); ++i)
        if (frames[i]->savePath == path)
            return static_cast<int>(i);
    return -1;
}

std::unique_ptr<JSPRITE> PUZZLE_SAVEPANEL::Thumbnail(const std::string& face)
{
    const bool own = OwnFace(face);
    const std::string file = ThumbnailFile(face);
    const QAL::PACK_SCOPE thumbnails(own ? nullptr : GAME::Ctx().res.C_NAME_PACK_IMAGE_PREV,
                                     own ? nullptr : C_PAS_IMAGE);
    return std::make_unique<JSPRITE>(file.c_str(), 0);
}

int PUZZLE_SAVEPANEL::Update()
{
    if (frames.empty())
        return EMPTY;
    // A refill may have left the page past a shorter list.
    pageIndex = std::min(pageIndex, (static_cast<int>(frames.size()) - 1) / PAGE_SIZE);
    for (int i = pageIndex * PAGE_SIZE; i < PageEnd(); ++i) {
        current = frames[static_cast<size_t>(i)].get();
        if (current->Update(0, 0.0f) != 0)
            selected = i;
    }
    if (nextButton->Update(0, 0.0f) == 1 && nextButton->active) {
        ++pageIndex;
        selected = pageIndex * PAGE_SIZE;
        CheckButtons();
    }
    if (prevButton->Update(0, 0.0f) == 1 && prevButton->active) {
        --pageIndex;
        selected = pageIndex * PAGE_SIZE;
        CheckButtons();
    }
    if (trashButton->Update(0, 0.0f) == 1 && SelectedFrame() != nullptr)
        return TRASH;
    return 0;
}

void PUZZLE_SAVEPANEL::CheckButtons()
{
    FRAME_CHOISE_GROUP::ActivatePaging(*prevButton, *nextButton, static_cast<int>(frames.size()), pageIndex);
}

int PUZZLE_SAVEPANEL::DeleteSave(int index)
{
    if (index == -1)
        index = selected;
    if (index < 0 || index >= static_cast<int>(frames.size()))
        return frames.empty() ? EMPTY : 0;
    FRAME& frame = *frames[static_cast<size_t>(index)];
    QAL::Trace("Deleting..." + frame.savePath);
    QAL::ifile.FileDel(frame.savePath.c_str());
    frames.erase(frames.begin() + index);
    QAL::Trace("Erasing...");
    current = nullptr;
    selected = selected - 1;
    if (selected < 0) {
        selected = 0;
        if (frames.empty())
            return EMPTY;
    }
    if (selected < pageIndex * PAGE_SIZE && pageIndex > 0)
        --pageIndex;
    const JST::iPOINT middle = QAL::TheGame()->middle;
    SetPos(2 * middle.x, 2 * middle.y);
    CheckButtons();
    return 0;
}

void PUZZLE_SAVEPANEL::Render()
{
    if (frames.empty())
        return;
    QAL::QALGFX* gfx = QAL::TheGame()->GetGfx();
    gfx->SetAnisotropic(true);
    const int end = PageEnd();
    for (int i = pageIndex * PAGE_SIZE; i < end; ++i)
        FRAME_CHOISE_GROUP::RenderFrame(*frames[static_cast<size_t>(i)], i == selected);
    gfx->SetAnisotropic(false);
    for (JSPRITE* shared : {shadowSplain, whiteSplain})
        if (shared != nullptr)
            shared->angle = 0.0f;
    nextButton->Render(0);
    prevButton->Render(0);
    trashButton->Render(0);
}
