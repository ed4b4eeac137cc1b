#pragma once
// A yes-or-no question over whatever is on screen: the small window in the
// middle of the screen with an icon, the question beside it and OK and
// Cancel along its lower edge. Its opener selects the GUI pack before
// making it and deletes it once it has answered.
#include <memory>

#include "ST/gfx/JSPRITE.h"
#include "ST/widgets/JBUTTONMAP4.h"

class PUZZLE_QUESTION : public JSPRITE {
public:
    std::unique_ptr<JSPRITE> icon;
    std::unique_ptr<JBUTTONMAP4> okButton;
    std::unique_ptr<JBUTTONMAP4> cancelButton;  // null in a notice, which has OK alone

    // 1 yes (OK or Enter), -1 no (Cancel or Escape), 0 no answer yet. Both
    // arguments are ignored.
    int Update(int, float) override;
    // Dims the screen, then draws the window, the icon, the question and
    // the buttons.
    int Render(int) override;
    int Message(int) override { return 1; }
    // Places everything about the screen's middle.
    void Reset();
    const char* Text() const { return question; }

protected:
    // The question is a text of the string table, which lives as long as
    // the program does; null draws none. A notice (no cancel) has its OK in
    // the middle, and Escape closes it as OK does.
    PUZZLE_QUESTION(const char* iconImage, const char* question, bool cancel = true);
    // What stands in the icon's place; the question starts at the icon's
    // right edge whatever is drawn there.
    virtual void RenderIcon() { icon->Render(0); }

private:
    const char* question;
};
