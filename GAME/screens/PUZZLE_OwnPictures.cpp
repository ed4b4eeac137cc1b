// The controller's side of the player's own pictures: their group on the
// fifth tab, thumbnails taken from the worker as they are made, starting a
// puzzle of one, and files dropped onto the window.
#include "GAME/screens/PUZZLE.h"

#include <string>
#include <vector>

#include "GAME/shared/OWN_PICTURES.h"
#include "GAME/shared/SharedArt.h"
#include "GAME/context/CONTEXT.h"
#include "GAME/players/PROFILE.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/screens/FRAME.h"
#include "GAME/screens/FRAME_CHOISE_GROUP.h"
#include "GAME/screens/PUZZLE_BOOK.h"
#include "GAME/screens/PUZZLE_IMG_HCANGE_SCREEN.h"
#include "ST/app/JWndProc.h"
#include "ST/app/ST_GAME.h"
#include "ST/core/Trace.h"
#include "ST/files/PACK_SCOPE.h"
#include "ST/files/PackPasswords.h"
#include "ST/gfx/JFONT.h"

namespace GAME {

namespace {

void OnDrop(const char* path)
{
    if (puzzle != nullptr)
        puzzle->DropFile(path);
}

} // namespace

void PUZZLE::ReloadOwnPictures()
{
    ownGroup = std::make_unique<FRAME_CHOISE_GROUP>(pugi::xml_node());
    ownGroup->SetPos(screenWidth / 2, screenHeight / 2);
    if (!ownPictures)
        ownPictures = std::make_unique<OWN_PICTURES>();
    ownPictures->Start(screenWidth, OWN_PICTURES::FieldHeight(screenHeight));
    QAL::SetDropHandler(&OnDrop);
}

FRAME_CHOISE_GROUP* PUZZLE::PageGroup() const
{
    if (page == PAGE_OWN)
        return ownGroup.get();
    if (page >= 1 && page <= static_cast<int>(groups.size()) && page < PAGE_OWN)
        return groups[static_cast<size_t>(page - 1)].get();
    return nullptr;
}

void PUZZLE::TakeOwnPictures()
{
    if (!ownPictures || !ownGroup)
        return;
    // Pictures still being made are looked for in every frame; asked before
    // taking, so the last one made is never left behind.
    if (ownPictures->Busy())
        QAL::TheGame()->RequestFrame();
    const std::vector<OWN_PICTURES::READY> ready = ownPictures->Take();
    if (ready.empty())
        return;
    // The thumbnails are plain files of the cache, not entries of a pack.
    const QAL::PACK_SCOPE plain(nullptr, nullptr);
    for (const OWN_PICTURES::READY& r : ready) {
        auto frame = std::make_unique<FRAME>(r.thumbFile.c_str(), 0, false);
        frame->thumbPath = OWN_PICTURES::Ref(r.name);
        frame->picturePath = frame->thumbPath;
        ownGroup->Add(std::move(frame));
    }
    ownGroup->SetPos(screenWidth / 2, screenHeight / 2);
    MarkCollected();
    QAL::Trace("Own pictures on their tab: " + std::to_string(ownGroup->frames.size()));
}

void PUZZLE::DropFile(const char* path)
{
    if (path == nullptr || mode != MODE_BOOK)
        return;
    const std::string name = OWN_PICTURES::Import(path);
    if (name.empty())
        return;
    QAL::Trace("Dropped picture copied in as " + name);
    // Opening the tab reads the folder again, the new picture with it;
    // while the folder is still being read, the picture joins the queue.
    if (ownPictures->Busy())
        ownPictures->Add(name);
    ActivateButton(PAGE_OWN);
}

// On the right page, wrapped to its width: the folder's path alone may be
// wider than a page.
void PUZZLE::RenderOwnPicturesHelp()
{
    if (!ownGroup || !ownGroup->frames.empty() || comix == nullptr || Ctx().text.chTEXT_BOOK_OWN_EMPTY == nullptr)
        return;
    if (ownPictures && ownPictures->Busy())
        return;
    // The text is outside input: its %s is replaced, never used as a format.
    std::string text = Ctx().text.chTEXT_BOOK_OWN_EMPTY;
    const size_t slot = text.find("%s");
    if (slot != std::string::npos)
        text.replace(slot, 2, OWN_PICTURES::Folder());
    const PUZZLE_BOOK::AREA page = book->RightPageText();
    const std::vector<std::string> rows = comix->Wrap(text.c_str(), page.right - page.left);
    const float lineHeight = static_cast<float>(comix->height) * comix->GetSize();
    const float first =
        static_cast<float>(page.top + page.bottom) / 2 - lineHeight * static_cast<float>(rows.size() - 1) / 2;
    const int colour = comix->GetColor();
    comix->SetColor(Ctx().cfg.C_FONT_MAIN_COLOR);
    for (size_t i = 0; i < rows.size(); ++i) {
        comix->align = QAL::JENUM::HOT_CENTER;
        comix->Rende((page.left + page.right) / 2, static_cast<int>(first + lineHeight * static_cast<float>(i)),
                     rows[i].c_str());
    }
    comix->SetColor(colour);
}

bool PUZZLE::InitPicture(const std::string& path, int count, int availableHeight, bool rotation, float distort)
{
    if (!OWN_PICTURES::IsRef(path)) {
        engine->Init(path.c_str(), Ctx().res.C_NAME_PACK_IMAGE_SMAL, C_PAS_IMAGE, count, availableHeight,
                     rotation, distort, 0);
        return true;
    }
    const std::string fitted =
        OWN_PICTURES::Fitted(OWN_PICTURES::NameOf(path), screenWidth, OWN_PICTURES::FieldHeight(screenHeight));
    if (fitted.empty())
        return false;
    engine->Init(fitted.c_str(), nullptr, nullptr, count, availableHeight, rotation, distort, 0);
    // Saves name the picture, never where its play-field copy lies.
    engine->picturePath = path;
    engine->packName.clear();
    return true;
}

// Taken out of the folder after the tab listed it: said, and back to the book.
void PUZZLE::PictureGone()
{
    LeavePuzzle("The picture to play is gone");
    setupScreen.reset();
    if (ownPictures && !ownPictures->Busy())
        ReloadOwnPictures();
    ReloadSaves();
    CheckScoreBoard();
    MarkCollected();
    Tell(Ctx().text.chTEXT_PICTURE_GONE);
}

} // namespace GAME
