#include "ST/widgets/JTEXTBOX.h"

#include <cstring>

#include <pugixml.hpp>

#include "ST/core/JENUM.h"
#include "ST/core/ST_APP.h"
#include "ST/gfx/QALGFX.h"
#include "ST/core/Trace.h"

namespace {

// Characters, not UTF-16 units: a pair of surrogates becomes one.
std::wstring Decode(const char16_t* units)
{
    std::wstring out;
    for (const char16_t* p = units; *p != 0; ++p) {
        const char32_t u = *p;
        if (u >= 0xD800 && u < 0xDC00 && p[1] >= 0xDC00 && p[1] < 0xE000) {
            out += static_cast<wchar_t>(0x10000 + ((u - 0xD800) << 10) + (p[1] - 0xDC00));
            ++p;
        } else {
            out += static_cast<wchar_t>(u);
        }
    }
    return out;
}

} // namespace

JTEXTBOX::JTEXTBOX(const char* backgroundImage, QAL::JFONT* f) : font(f)
{
    QAL::ST_APP* game = QAL::App();
    input = game->GetInput();
    x = static_cast<float>(game->middle.x);
    y = static_cast<float>(game->middle.y);
    // A missing font still leaves a usable box rather than a division by zero.
    cell = f != nullptr ? static_cast<int>(f->GetSize() * static_cast<float>(f->height)) : 0;
    if (cell < 1)
        cell = 1;
    height = static_cast<float>(cell) * 1.7f;
    maxLength = static_cast<int>(width / static_cast<float>(cell) - 1.0f);
    background = std::make_unique<JSPRITE>(backgroundImage, 0);
    background->SetHotSpot(0, 0);
    SizeBackground();
}

void JTEXTBOX::SizeBackground()
{
    background->pos = {x, y};
    background->SetSizePix(static_cast<int>(width), static_cast<int>(height));
}

int JTEXTBOX::TextTop() const
{
    return static_cast<int>(y + (height - static_cast<float>(cell)) / 2.0f);
}

// Visible for the first half of each second; the update that closes the
// second keeps whatever it showed.
void JTEXTBOX::Blink(float dt)
{
    caret.timer += dt;
    if (caret.timer < 0.5f)
        caret.visible = true;
    else if (caret.timer < 1.0f)
        caret.visible = false;
    else
        caret.timer = 0.0f;
}

void JTEXTBOX::AskForBlink() const
{
    if (caret.timer == 0.0f)
        QAL::App()->RequestFrame();
    else
        QAL::App()->RequestFrameAfter((caret.timer < 0.5f ? 0.5f : 1.0f) - caret.timer);
}

void JTEXTBOX::FollowMouse()
{
    const int ix = static_cast<int>(x);
    const int iy = static_cast<int>(y);
    const int ih = static_cast<int>(height);
    if (!input->IsMouseInFrame(ix, iy, static_cast<int>(width), ih)) {
        active = false;
        return;
    }
    active = true;
    const int length = static_cast<int>(text.size());
    for (int i = 0; i < length; ++i)
        if (input->IsMouseInFrame(ix + padding + i * cell, iy, cell, ih))
            caret.index = i + 1;
    if (input->IsMouseInFrame(ix, iy, padding + cell / 2, ih))
        caret.index = 0;
    if (input->IsMouseInFrame(ix + padding + cell * length, iy, cell * length + static_cast<int>(width) - padding, ih))
        caret.index = length;
}

// -1 when no editing key went down.
int JTEXTBOX::EditKeys()
{
    if (input->Key(QAL::JENUM::KEY_RIGHT) == 1 && caret.index < static_cast<int>(text.size()))
        ++caret.index;
    if (input->Key(QAL::JENUM::KEY_LEFT) == 1 && caret.index > 0)
        --caret.index;
    if (input->Key(QAL::JENUM::KEY_BACKSPACE) == 1) {
        DelElement(true);
        lastTyped.clear();
        return 2;
    }
    if (input->Key(QAL::JENUM::KEY_DELETE) == 1) {
        DelElement(false);
        lastTyped.clear();
        return 3;
    }
    return -1;
}

bool JTEXTBOX::IsRefused(const std::wstring& typed)
{
    static const std::wstring refused = L".%'*^&,=+\"|!@$#\u2116<>:;/?\\`~[]{} ";
    // Only the first character is ever taken, so it alone is judged.
    return typed.empty() || refused.find(typed[0]) != std::wstring::npos;
}

int JTEXTBOX::TypeCharacter()
{
    if (static_cast<int>(text.size()) >= maxLength)
        return 1;
    const std::wstring typed = Decode(input->typed);
    if (IsRefused(typed))
        return 1;
    QAL::Trace("maxEl= " + std::to_string(maxLength));
    lastTyped = typed;
    if (caret.index >= static_cast<int>(text.size()))
        AddElementBack(typed.substr(0, 1));
    else
        AddElement(typed, caret.index);
    ++caret.index;
    return 1;
}

int JTEXTBOX::Update(int, float)
{
    // The blink keeps time while the loop waits between its changes.
    Blink(QAL::App()->GetClockDt());
    if (active)
        AskForBlink();
    if (input->Lkm() != 0)
        FollowMouse();
    if (!active)
        return 0;
    const int edited = EditKeys();
    if (edited >= 0)
        return edited;
    if (!input->Event())
        return 0;
    return TypeCharacter();
}

int JTEXTBOX::Render(int)
{
    background->Render(0);
    if (font == nullptr)
        return 0;
    const int top = TextTop();
    const int left = static_cast<int>(x) + padding;
    for (size_t i = 0; i < text.size(); ++i)
        font->RenderLetter(static_cast<int>(text[i]), left + static_cast<int>(i) * cell, top);
    if (active && caret.visible)
        font->RenderLetter('|', left + caret.index * cell, top);
    return 0;
}

int JTEXTBOX::AddElementBack(std::wstring s)
{
    if (static_cast<int>(text.size()) >= maxLength)
        return 1;
    text += s;
    return 0;
}

int JTEXTBOX::AddElement(std::wstring s, int position)
{
    if (static_cast<int>(text.size()) >= maxLength || s.empty())
        return 1;
    if (position < 0 || position > static_cast<int>(text.size()))
        position = static_cast<int>(text.size());
    text.insert(static_cast<size_t>(position), 1, s[0]);
    return 0;
}

int JTEXTBOX::DelElement(bool backwards)
{
    if (backwards) {
        if (caret.index <= 0)
            return 1;
        text.erase(static_cast<size_t>(caret.index - 1), 1);
        --caret.index;
        return 0;
    }
    if (text.empty() || caret.index >= static_cast<int>(text.size()))
        return 1;
    text.erase(static_cast<size_t>(caret.index), 1);
    return 0;
}

void JTEXTBOX::SetWidth(int w)
{
    width = static_cast<float>(w);
    maxLength = static_cast<int>(width / static_cast<float>(cell) - 1.0f);
    SizeBackground();
}

void JTEXTBOX::SetHeigth(int h)
{
    height = static_cast<float>(h);
    SizeBackground();
}

void JTEXTBOX::SetPos(float nx, float ny)
{
    x = nx;
    y = ny;
    SizeBackground();
}

char* JTEXTBOX::GetString()
{
    TrimEndSpaces(text);
    if (caret.index > static_cast<int>(text.size()))
        caret.index = static_cast<int>(text.size());
    if (text.empty())
        return nullptr;
    const std::string utf8 = pugi::as_utf8(text);
    char* out = new char[utf8.size() + 1];
    std::memcpy(out, utf8.c_str(), utf8.size() + 1);
    return out;
}

void JTEXTBOX::TrimEndSpaces(std::wstring& s)
{
    const size_t end = s.find_last_not_of(L' ');
    s.erase(end == std::wstring::npos ? 0 : end + 1);
}

void JTEXTBOX::DelAllElement()
{
    text.clear();
    caret.index = 0;
}
