#pragma once
// A yes-or-no question over whatever is on screen: the small modal window
// with an icon, the question beside it and OK and Cancel along its lower
// edge.
#include <memory>

#include "GAME/windows/MODAL_WINDOW.h"

class PUZZLE_QUESTION : public GAME::MODAL_WINDOW {
public:
    std::unique_ptr<JSPRITE> icon;

    const char* Text() const { return question; }

protected:
    // The question is a text of the string table, which lives as long as
    // the program does; null draws none. A notice (no cancel) has its OK in
    // the middle.
    PUZZLE_QUESTION(const char* iconImage, const char* question, bool cancel = true);
    // What stands in the icon's place; the question starts at the icon's
    // right edge whatever is drawn there.
    virtual void RenderIcon() { icon->Render(0); }

private:
    const char* question;

    void Layout(int x, int y) override;
    void RenderContents() override;
};
