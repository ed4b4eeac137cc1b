#pragma once
// The puzzle-complete window: over the dimmed play field, the results
// board with the pieces (and whether they turned), the score and the play
// time, the trophies this game earned with their hints, and two buttons:
// play the same puzzle again, or back to the book. Its owner selects the
// GUI pack before making it and deletes it once it has answered.
#include <memory>
#include <string>
#include <vector>

#include "GAME/puzzle/REG.h"
#include "GAME/scores/TROFEI.h"
#include "GAME/windows/MODAL_WINDOW.h"
#include "ST/core/iPOINT.h"
#include "ST/gfx/JFONT.h"
#include "ST/gfx/JSPRITE.h"
#include "ST/widgets/BUTTONACT.h"

namespace GAME {

class JDIALOGWIN : public MODAL_WINDOW {
public:
    static constexpr int ICON_PITCH = 190;   // from one icon's centre to the next in a row
    static constexpr int FIRST_ROW = 105;    // below the window's centre
    static constexpr int ROW_PITCH = 65;     // to the second row, for icons up to 64 px
    static constexpr int ICON_GAP = 1;       // at least this between icons

    // What Update answers: back to the book is OK, Enter or Escape.
    enum ANSWER { STILL_OPEN = 0, BACK = -1, REPLAY = 1 };

    // okButton, a BUTTONACT, is the way back to the book.
    std::unique_ptr<BUTTONACT> replayButton;  // the same puzzle again
    std::unique_ptr<JSPRITE> header;
    JSPRITE* smallPicture = nullptr;          // not owned, not drawn
    QAL::JFONT* font = nullptr;               // not owned
    std::unique_ptr<REG> record;
    int unused = 0;
    std::vector<std::unique_ptr<TROFEI>> trophies;
    int layout[4] = {};

    // The title, the font and the four numbers are kept and change
    // nothing; the record is taken over.
    JDIALOGWIN(const char* background, const char* title, QAL::JFONT* font, REG* record, int, int, int, int);
    ~JDIALOGWIN() override;

    int Update(int = 0, float = 0.0f) override;
    void SetMinPrev(JSPRITE* picture) { smallPicture = picture; }

    // "mm:ss", or "hh:mm:ss" once there are hours.
    static std::string TimeText(int hours, int minutes, int seconds);
    // Centres of n trophy icons of w x h about the window's centre (x, y),
    // and the scale that keeps them apart and above `bottom`: two rows
    // of at most four, the second at least a whole icon below the first.
    struct SLOTS {
        std::vector<JST::fPOINT> at;
        float scale = 1.0f;
    };
    static SLOTS TrophySlots(int n, int w, int h, float x, float y, float bottom);

private:
    void Layout(int x, int y) override;
    void RenderContents() override;
    void RenderOver() override;
    BUTTONACT& Back() const { return static_cast<BUTTONACT&>(*okButton); }
    void MakeTrophies();
    void PlaceTrophies();
    void RenderFigures();
    // The buttons' tips, over everything else of the window.
    void RenderTips();
};

} // namespace GAME
