#pragma once
// The leaderboard: every player of the installation by lifetime score,
// highest first, five rows at a time with a scroll bar when there are
// more. The opener selects the GUI pack and adds the players.
#include <memory>
#include <string>
#include <vector>

#include "GAME/scores/LIDER_OPT.h"
#include "GAME/windows/MODAL_WINDOW.h"
#include "ST/gfx/JFONT.h"
#include "ST/gfx/JSPRITE.h"
#include "ST/widgets/JVSLIDER_E.h"

namespace GAME {

class LIDER_BOARD : public MODAL_WINDOW {
public:
    static constexpr int ROWS = 5;

    QAL::JFONT* font = nullptr;  // not owned
    std::unique_ptr<JSPRITE> title;
    std::unique_ptr<JSPRITE> row;
    std::unique_ptr<JSPRITE> topMarker;
    std::unique_ptr<JVSLIDER_E> slider;
    std::vector<LIDER_OPT> entries;
    int first = 0;  // the first entry shown

    explicit LIDER_BOARD(QAL::JFONT* font);
    ~LIDER_BOARD() override;

    // The rows scroll while the board has not answered.
    int Update(int = 0, float = 0.0f) override;
    void AddLider(const LIDER_OPT& entry);
    void AddLider(const std::string& name, int score) { AddLider(LIDER_OPT{name, score}); }
    // Highest score first; equal scores keep the order they were added in.
    void SortVect();
    // The y of row i (0 .. ROWS - 1).
    float RowY(int i) const;

private:
    void Layout(int x, int y) override;
    void RenderContents() override;
    void RenderOver() override;
};

} // namespace GAME
