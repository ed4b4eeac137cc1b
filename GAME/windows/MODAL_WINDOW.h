#pragma once
// The base of the game's modal windows: a window in the middle of the
// screen, over a shade that dims what is behind it unless the window asks
// for none, with OK and, unless it only tells something, Cancel along its
// lower edge. Enter answers as OK does, Escape as Cancel does; a window
// with OK alone closes on any answer. Its opener selects the pack of its
// art before making it and closes it once it has answered.
#include <memory>

#include "ST/gfx/JSPRITE.h"
#include "ST/widgets/JBUTTONMAP4.h"

namespace GAME {

enum class WINDOW_RESULT { NONE, OK, CANCEL };

class MODAL_WINDOW : public JSPRITE {
public:
    std::unique_ptr<JBUTTONMAP4> okButton;
    std::unique_ptr<JBUTTONMAP4> cancelButton;  // null when the window has OK alone

    // Polls the buttons and the keys; Result() is what this frame answered.
    // OK is asked first: Cancel is polled only when OK did not answer.
    // Always 0.
    int Update(int = 0, float = 0.0f) override;
    // The shade, the window, what it holds, the buttons, what stands over
    // them.
    int Render(int = 0) override;
    int Message(int) override { return 1; }
    // Centres the window on the screen and lays out what it holds about it.
    void Reset();
    WINDOW_RESULT Result() const { return result; }
    // Whether the window keeps this frame's input from what is under it;
    // one not seen yet lets it through.
    virtual bool HoldsInput() const { return true; }

protected:
    // The derived window calls Reset once its own parts exist.
    MODAL_WINDOW(const char* image, std::unique_ptr<JBUTTONMAP4> ok, std::unique_ptr<JBUTTONMAP4> cancel,
                 bool shade = true);
    // Places what the window holds, its buttons too, about its centre.
    virtual void Layout(int x, int y) = 0;
    // What is drawn between the window and its buttons, and over them.
    virtual void RenderContents() {}
    virtual void RenderOver() {}
    // Whether Enter and Escape answer now; a window may hold them back.
    virtual bool EnterAnswers() const { return true; }
    virtual bool EscapeAnswers() const { return true; }
    // The window's title, a text of the string table, in the large font on
    // the window's centre line at height y; null draws none.
    void RenderTitle(const char* text, int y) const;
    // OK and Cancel side by side, meeting on the centre line x, at height
    // y; OK alone stands on the centre line. A button's width is its whole
    // strip of four frames.
    void PlaceButtons(int x, int y);

    // Whether the window clicks when it answers; a window whose opener
    // clicks on closing it sets this off.
    bool answerClicks = true;

private:
    bool shade;
    WINDOW_RESULT result = WINDOW_RESULT::NONE;
};

} // namespace GAME
