#pragma once
// The tool bar along the bottom edge while a puzzle is played: eight buttons
// that swell and rise as the pointer comes near. The controller polls it
// every frame for the clicked tool and shows a switched-on tool by pushing
// its button. Its art comes from the level pack, which the owner selects
// before making it.
#include <memory>

#include "ST/core/ST_INPUT.h"
#include "ST/gfx/JSPRITE.h"
#include "ST/widgets/BUTTONACT.h"

class PLAY_PANEL : public JSPRITE {
public:
    // What Update reports; the tools 1 to 7 are also the numbers that
    // PushButton and DropButton take.
    enum RESULT {
        HELD = -3,  // a button is held down: the frame's mouse is the panel's
        NONE = 0,
        PICTURE_VIEW = 1,
        EXIT = 2,  // also Escape
        BORDER_VIEW = 3,
        HINT = 4,
        FLOATING_PICTURE = 5,
        SORT = 6,
        MAGNIFIER = 7,
        SETTINGS = 8,
    };

    std::unique_ptr<BUTTONACT> exitButton;
    std::unique_ptr<BUTTONACT> borderButton;
    std::unique_ptr<BUTTONACT> pictureButton;
    std::unique_ptr<BUTTONACT> hintButton;
    std::unique_ptr<BUTTONACT> flyButton;
    std::unique_ptr<BUTTONACT> sortButton;
    std::unique_ptr<BUTTONACT> magnifierButton;
    std::unique_ptr<BUTTONACT> settingsButton;
    QAL::ST_INPUT* input = nullptr;
    bool active = true;  // while false the panel ignores all input

    // The panel art's resource name; the buttons come from the same pack.
    explicit PLAY_PANEL(const char* sprite);

    // A RESULT: the clicked button's, HELD, EXIT for Escape, else NONE.
    int Update(int, float) override;
    // The panel and its buttons.
    int Render(int) override;
    // The buttons' tips; the owner calls it after everything else is drawn.
    void PostRender();
    // The panel's centre; the buttons follow.
    void SetPos(int x, int y);
    // Puts every button back at its base place: in a row through the
    // panel's centre, raised if the screen's edge would cut it.
    void Repos();
    // Shows tool n (1 to 7) switched on or off; other numbers do nothing.
    void PushButton(int n);
    void DropButton(int n);
    void Activate() { active = true; }
    void Deactivate();

    // The button that reports code n (1 to 8), or null.
    BUTTONACT* Button(int n) const;
};
