#pragma once
// The score board: the player's won puzzles from the progress file, three
// at a time with a scroll bar when there are more. Each picture's
// thumbnail is loaded once, however many rows show it. The opener selects
// the GUI pack and adds the rows.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GAME/puzzle/REG.h"
#include "GAME/scores/ITEM_SCORE.h"
#include "GAME/windows/MODAL_WINDOW.h"
#include "ST/gfx/JFONT.h"
#include "ST/gfx/JSPRITE.h"
#include "ST/widgets/JVSLIDER_E.h"

namespace GAME {

class SCORE_BOARD : public MODAL_WINDOW {
public:
    static constexpr int ROWS = 3;
    static constexpr int PITCH = 140;  // pixels from one row to the next

    QAL::JFONT* font = nullptr;  // not owned
    std::unique_ptr<JSPRITE> title;
    std::unique_ptr<JVSLIDER_E> slider;
    std::vector<std::unique_ptr<ITEM_SCORE>> items;
    // Picture path to its thumbnail; a sprite owns its texture.
    std::map<std::string, std::unique_ptr<JSPRITE>> thumbnails;
    int first = 0;  // the first item shown

    explicit SCORE_BOARD(QAL::JFONT* font);
    ~SCORE_BOARD() override;

    // The rows scroll while the board has not answered.
    int Update(int = 0, float = 0.0f) override;
    void AddScoreItem(const REG& record, const std::string& picture);
    // A row for every win of a progress file, in file order; none for a
    // missing or damaged file. Minutes are whole minutes, however many.
    void AddProgress(const std::string& path);
    // The picture's thumbnail from the picture-preview pack, loaded once.
    JSPRITE* LoadTexture(const std::string& picture);

private:
    void Layout(int x, int y) override;
    void RenderContents() override;
    void RenderOver() override;
};

} // namespace GAME
