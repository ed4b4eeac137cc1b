#pragma once
// The book's saves page: the player's unfinished puzzles as thumbnails,
// eight to a page, labelled with their size, turning and how much is done,
// with paging and a trash button. It reads each save only as far as the
// list needs; resuming, and asking before a save is deleted, are the
// controller's.
#include <memory>
#include <string>
#include <vector>

#include "GAME/screens/FRAME.h"
#include "ST/widgets/BUTTONACT.h"
#include "ST/widgets/JBUTTONMAP4.h"

class PUZZLE_SAVEPANEL {
public:
    static constexpr int PAGE_SIZE = 8;

    int selected = 0;   // index in frames
    int pageIndex = 0;  // from 0
    FRAME* current = nullptr;  // the frame last handled
    std::vector<std::unique_ptr<FRAME>> frames;
    std::unique_ptr<JBUTTONMAP4> nextButton;
    std::unique_ptr<JBUTTONMAP4> prevButton;
    std::unique_ptr<BUTTONACT> trashButton;

    PUZZLE_SAVEPANEL();

    // Every readable save of the folder (its path ends in "/"); how many.
    int Fill(const std::string& folder);
    void Clear();
    void SetPos(int width, int height);
    void Reset(int left, int top, int right, int bottom);
    static constexpr int TRASH = 1;
    static constexpr int EMPTY = -1;
    // EMPTY while the list is empty, TRASH when the trash button was pressed
    // (deleting is the controller's, after asking), else 0.
    int Update();
    void Render();
    void CheckButtons();
    // index -1: the selected one. EMPTY when the list is now empty, else 0.
    int DeleteSave(int index);
    // The selected save; null while the selection points past the list.
    FRAME* SelectedFrame() const;
    // The save at path; -1 when it is not in the list.
    int IndexOf(const std::string& path) const;
    // A save's thumbnail (its ImgSmAdr) as its frame loads it; without a
    // texture when it cannot be loaded.
    static std::unique_ptr<JSPRITE> Thumbnail(const std::string& face);

private:
    int PageEnd() const;
    void AddSave(const std::string& path);
};
