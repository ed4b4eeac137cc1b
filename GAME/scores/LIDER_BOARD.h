#pragma once
// The leaderboard: every player of the installation by lifetime score,
// highest first, five rows at a time with a scroll bar when there are
// more. The opener selects the GUI pack and adds the players.
#include <memory>
#include <string>
#include <vector>

#include "GAME/scores/LIDER_OPT.h"
#include "ST/gfx/JFONT.h"
#include "ST/gfx/JSPRITE.h"
#include "ST/widgets/JBUTTONMAP4.h"
#include "ST/widgets/JVSLIDER_E.h"

namespace GAME {

class LIDER_BOARD : public JSPRITE {
public:
    static constexpr int ROWS = 5;

    QAL::JFONT* font = nullptr;  // not owned
    std::unique_ptr<JSPRITE> title;
    std::unique_ptr<JSPRITE> row;
    std::unique_ptr<JSPRITE> topMarker;
    std::unique_ptr<JVSLIDER_E> slider;
    std::unique_ptr<JBUTTONMAP4> okButton;
    std::vector<LIDER_OPT> entries;
    int first = 0;  // the first entry shown

    explicit LIDER_BOARD(QAL::JFONT* font);
    ~LIDER_BOARD() override;

    // -1 when OK is clicked or Enter or Escape went down this frame, else 0.
    int Update(int, float) override;
    int Render(int) override;
    void AddLider(const LIDER_OPT& entry);
    void AddLider(const std::string& name, int score) { AddLider(LIDER_OPT{name, score}); }
    // Highest score first; equal scores keep the order they were added in.
    void SortVect();
    // The y of row i (0 .. ROWS - 1).
    float RowY(int i) const;
};

} // namespace GAME
