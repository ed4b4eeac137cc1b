#include "ST/widgets/JDIALOGEDIT.h"

#include "ST/core/JENUM.h"
#include "ST/core/ST_APP.h"
#include "ST/gfx/QALGFX.h"

namespace QAL {

namespace {

constexpr int BOX_WIDTH = 400;

} // namespace

JDIALOGEDIT::JDIALOGEDIT(const LOOK& look, const char* boxImage, JFONT* f)
    : JSPRITE(look.window, 0), font(f), promptFont(f), okButton(std::make_unique<JBUTTONMAP4>(look.ok)),
      cancelButton(std::make_unique<JBUTTONMAP4>(look.cancel)),
      textBox(std::make_unique<JTEXTBOX>(boxImage, f)), title(look.title), prompt(look.prompt),
      textColor(look.textColor)
{
    textBox->SetWidth(BOX_WIDTH);
    const JST::iPOINT middle = App()->middle;
    pos = {static_cast<float>(middle.x), static_cast<float>(middle.y)};
    Reset();
}

char* JDIALOGEDIT::TakeResult()
{
    return result.release();
}

void JDIALOGEDIT::Click()
{
    if (clickSound != nullptr)
        clickSound->Render(0);
}

int JDIALOGEDIT::Answer()
{
    Click();
    result.reset(textBox->GetString());
    // Nothing entered: the text box keeps what it shows.
    if (result == nullptr)
        return -1;
    textBox->DelAllElement();
    return 1;
}

int JDIALOGEDIT::Update(int, float)
{
    textBox->Update(0, 0.0f);
    ST_INPUT* input = App()->GetInput();
    if (okButton->Update(0, 0.0f) == 1 || input->Key(QAL::JENUM::KEY_ENTER) == 1)
        return Answer();
    if (cancelButton->Update(0, 0.0f) == 1 || input->Key(QAL::JENUM::KEY_ESCAPE) == 1) {
        Click();
        textBox->DelAllElement();
        return -1;
    }
    return 0;
}

void JDIALOGEDIT::RenderTexts()
{
    const float h = static_cast<float>(size.y);
    const int x = static_cast<int>(pos.x);
    if (font != nullptr) {
        font->SetColor(textColor);
        font->align = 0;
        font->Rende(x, static_cast<int>(pos.y - 0.33f * h + 50.0f), title);
    }
    if (promptFont != nullptr) {
        promptFont->SetColor(textColor);
        promptFont->align = 0;
        promptFont->Rende(x, static_cast<int>(pos.y - 0.12f * h + 50.0f), prompt);
    }
}

// Centred before anything is drawn, so that the window and its contents
// never part for a frame when the owner moved it.
int JDIALOGEDIT::Render(int)
{
    const JST::iPOINT middle = App()->middle;
    SetPos(middle.x, middle.y);
    JSPRITE::Render(0);
    RenderTexts();
    okButton->Render(0);
    cancelButton->Render(0);
    textBox->Render(0);
    return 0;
}

void JDIALOGEDIT::SetPos(int x, int y)
{
    JSPRITE::SetPos(x, y);
    Reset();
}

// OK and Cancel side by side, meeting at x; the text box below the prompt.
void JDIALOGEDIT::Reset()
{
    const float h = static_cast<float>(size.y);
    const int buttonY = static_cast<int>(pos.y + h / 2.0f - 20.0f);
    okButton->SetPos(static_cast<int>(pos.x - okButton->quad.v[2].x / 8.0f), buttonY);
    cancelButton->SetPos(static_cast<int>(pos.x + cancelButton->quad.v[2].x / 8.0f), buttonY);
    textBox->SetPos(pos.x - textBox->width / 2.0f, pos.y - textBox->height / 2.0f + 50.0f);
}

} // namespace QAL
