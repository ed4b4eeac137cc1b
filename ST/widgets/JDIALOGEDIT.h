#pragma once
// The new-player dialog: a window with a title, a prompt, a text box and
// OK and Cancel buttons, always centred on the logical screen.
#include <memory>

#include "ST/gfx/JFONT.h"
#include "ST/gfx/JSPRITE.h"
#include "ST/sound/ST_A.h"
#include "ST/widgets/JBUTTONMAP4.h"
#include "ST/widgets/JTEXTBOX.h"

namespace QAL {

class JDIALOGEDIT : public JSPRITE {
public:
    JFONT* font = nullptr;        // title and text box; not owned (the game shares it)
    JFONT* promptFont = nullptr;  // the prompt; the dialog's font until the owner sets another
    std::unique_ptr<JBUTTONMAP4> okButton;
    std::unique_ptr<JBUTTONMAP4> cancelButton;
    std::unique_ptr<JTEXTBOX> textBox;
    // The name entered, UTF-8; held until the owner takes it.
    std::unique_ptr<char[]> result;
    ST_A* clickSound = nullptr;   // played on OK and Cancel; not owned

    // The first two arguments are not used.
    // The dialog's images, texts and text colour: the game's, handed in by
    // the room that owns it. The texts are not copied and must outlive it.
    struct LOOK {
        const char* window = "";  // the dialog's back
        const char* ok = "";
        const char* cancel = "";
        const char* title = "";
        const char* prompt = "";
        int textColor = 0;        // ARGB
    };

    JDIALOGEDIT(const LOOK& look, const char* boxImage, JFONT* font);

    // 1 a name was entered, -1 cancelled or nothing entered, 0 still open.
    int Update(int, float) override;
    int Render(int) override;
    void SetPos(int x, int y);
    // Lays the buttons and the text box out about the window's position.
    void Reset();
    // The name entered, now the caller's (delete[]); null if none is waiting.
    char* TakeResult();

private:
    const char* title;
    const char* prompt;
    int textColor;

    void Click();
    int Answer();
    void RenderTexts();
};

} // namespace QAL
