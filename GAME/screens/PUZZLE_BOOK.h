#pragma once
// The open book of the main menu: two nine-slice pages meeting at the
// spine, and bookmark tabs on its left edge for four picture groups, the
// player's own pictures and, while the player has saves, the saves page. The thumbnails on the pages
// belong to the groups (FRAME_CHOISE_GROUP), which the controller draws
// over the book.
#include <memory>

#include "ST/gfx/JTILE_MAP_9.h"
#include "ST/widgets/BUTTONACT.h"

namespace GAME {

class PUZZLE_BOOK {
public:
    static constexpr int SAVES_PAGE = 10;
    static constexpr int NO_PAGE = 0;  // no tab clicked
    static constexpr int OWN_TAB = 4;  // the fifth group's tab shows the player's own pictures
    // A caption is written on the tab art's light plate: centred on the
    // tab, this share of its width, less a margin each side.
    static constexpr float CAPTION_PLATE = 116.0f / 144.0f;
    static constexpr int CAPTION_MARGIN = 6;

    int left = 0;  // the book's rectangle, pixels
    int top = 0;
    int right = 0;
    int bottom = 0;
    int spineWidth = 0;
    int savedFontColour = 0;  // comix's colour while the captions are drawn
    bool showSaves = false;
    // Group tabs 1 to 4, then the saves tab: what Update and Render run.
    BUTTONACT* tabs[5] = {};
    // Tabs of groups 1 to 5; the fifth is the own pictures' tab.
    std::unique_ptr<BUTTONACT> groupTabs[5];
    std::unique_ptr<BUTTONACT> savesTab;
    std::unique_ptr<JTILE_MAP_9> leftPage;
    std::unique_ptr<JTILE_MAP_9> rightPage;

    struct AREA {
        int left, top, right, bottom;
    };

    // Laid out for the current screen, without the saves tab.
    PUZZLE_BOOK();

    void Reset(int width, int height);
    // The page whose tab was clicked (1 to 5, or SAVES_PAGE), or NO_PAGE.
    int Update();
    void Render();
    // Tab captions, after the groups were drawn over the book.
    void RenderActiveButtons();
    // Marks the open page's tab (1 to 5, or SAVES_PAGE); any other page
    // marks none. A marked tab still clicks.
    void DropButton(int page);
    void Saves(bool show);
    // How wide a caption may be drawn; a longer one is drawn smaller.
    int CaptionRoom() const;
    // Where words may be written on the right page: inside its border,
    // clear of the spine.
    AREA RightPageText() const;

private:
    void PlaceTab(BUTTONACT& tab, int row, int tabWidth);
};

} // namespace GAME
