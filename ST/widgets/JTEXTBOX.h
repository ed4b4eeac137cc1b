#pragma once
// A one-line text entry: fixed cells, a blinking caret, keyboard editing
// and a character filter. Text is edited as characters and handed out as
// UTF-8.
//
// Every character occupies one cell, cell = trunc(font scale x line height),
// whatever its glyph's width; character i is drawn at x + padding + i * cell.
#include <memory>
#include <string>

#include "ST/core/ST_INPUT.h"
#include "ST/gfx/JFONT.h"
#include "ST/gfx/JSPRITE.h"
#include "ST/gfx/ST.h"

class JTEXTBOX : public JST::ST {
public:
    struct INSERT_CURSOR {
        bool visible = true;
        int index = 0;       // 0..length: the caret stands before character index
        float timer = 0.0f;  // seconds into the one-second blink
    };

    float x = 0.0f;
    float y = 0.0f;
    float width = 200.0f;
    float height = 0.0f;
    int maxLength = 0;    // characters
    bool active = true;   // keyboard input goes to the box
    int cell = 0;         // pixels per character, whatever its glyph
    int padding = 20;     // pixels before the first cell
    std::wstring lastTyped;  // the last text taken; Backspace and Delete forget it
    std::wstring text;
    QAL::ST_INPUT* input = nullptr;
    std::unique_ptr<JSPRITE> background;
    QAL::JFONT* font = nullptr;     // not owned
    INSERT_CURSOR caret;

    JTEXTBOX(const char* backgroundImage, QAL::JFONT* font);

    // 0 nothing, 1 a character typed (taken or refused), 2 backspace, 3 delete.
    int Update(int, float) override;
    int Render(int) override;

    // 1 when full, else 0.
    int AddElementBack(std::wstring s);
    // Inserts the first character of s; 1 when full, else 0.
    int AddElement(std::wstring s, int position);
    // 1 when there was nothing to delete, else 0.
    int DelElement(bool backwards);
    // In pixels; the width also sets the maximum length.
    void SetWidth(int w);
    void SetHeigth(int h);
    void SetPos(float nx, float ny);
    // The text without trailing spaces, as a new UTF-8 string the caller
    // owns (delete[]); null when nothing is left.
    char* GetString();
    static void TrimEndSpaces(std::wstring& s);
    void DelAllElement();
    // True for what a name may not contain.
    static bool IsRefused(const std::wstring& typed);

private:
    void Blink(float dt);
    // Frames for the caret's next change while it is shown.
    void AskForBlink() const;
    void FollowMouse();
    int EditKeys();
    int TypeCharacter();
    void SizeBackground();
    int TextTop() const;
};
