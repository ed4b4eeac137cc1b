#include "GAME/players/CHEBOX_TEXT.h"

#include <algorithm>

#include "GAME/context/CONTEXT.h"
#include "ST/core/JENUM.h"

namespace GAME {

namespace {

// Line feeds at either end only push the words off the box's line (the
// string table's system label starts with one).
std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of("\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of("\r\n") - first + 1);
}

} // namespace

CHEBOX_TEXT::CHEBOX_TEXT(std::string label, QAL::JFONT* f)
    : font(f), box(std::make_unique<JBUTTONCHK>(Ctx().res.chPTNS_GM_CHBOX)), text(std::move(label))
{
    SetPos(0, 0);
}

void CHEBOX_TEXT::SetPos(int nx, int ny)
{
    x = nx;
    y = ny;
    box->SetPos(nx, ny);
}

int CHEBOX_TEXT::Update()
{
    return box->Update(0, 0.0f);
}

void CHEBOX_TEXT::Render()
{
    box->Render(0);
    if (font == nullptr)
        return;
    const std::string label = Trimmed(text);
    // The font centres a text's first line; a label of several lines is
    // centred as a whole on the box instead.
    const int feeds = static_cast<int>(std::count(label.begin(), label.end(), '\n'));
    const float lineHeight = static_cast<float>(font->height) * font->GetSize();
    font->align = QAL::JENUM::HOT_LEFT_CENTER;
    font->Rende(x + 30, y - static_cast<int>(static_cast<float>(feeds) * lineHeight / 2), label.c_str());
}

} // namespace GAME
