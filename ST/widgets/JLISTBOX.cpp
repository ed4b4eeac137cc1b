#include "ST/widgets/JLISTBOX.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "ST/core/ST_APP.h"
#include "ST/gfx/QALGFX.h"
#include "ST/core/Trace.h"

namespace {

int QuadHeight(const JSPRITE& s) { return static_cast<int>(s.quad.v[1].y - s.quad.v[0].y); }
int QuadWidth(const JSPRITE& s) { return static_cast<int>(s.quad.v[3].x - s.quad.v[0].x); }

} // namespace

JLISTBOX::JLISTBOX(const LOOK& look)
    : background(std::make_unique<JSPRITE>(look.back, 0)), highlight(std::make_unique<JSPRITE>(look.row, 0)),
      scroll(std::make_unique<JVSLIDER_E>(look.slider, look.minus, look.plus)), input(QAL::App()->GetInput()),
      textColor(look.textColor)
{
    pos = {100.0f, 100.0f};
    scale = {100.0f, 100.0f};
    background->SetHotSpot(0, 0);
    background->pos = pos;
    rowHeight = highlight->size.y;
    scroll->SetTotalSize(Width());
    scroll->SetPos(pos.x + Width() + scroll->stripW / 2.0f, pos.y + scroll->stripH / 8.0f);
    scroll->SetMaxMin(0, 0);
}

int JLISTBOX::Update(int, float)
{
    count = static_cast<int>(elements.size());
    const int rowH = QuadHeight(*highlight);
    visibleRows = rowH > 0 ? QuadHeight(*background) / rowH : 0;
    if (count > visibleRows) {
        scroll->Update(0, 0.0f);
        scroll->SetMax(count - visibleRows);
        offset = scroll->GetValue();
    } else {
        // Shrunk to fit: the bar hides rather than offering scrolling that
        // does nothing.
        scroll->SetMaxMin(0, 0);
        offset = 0;
    }
    if (input->Lkm() == 0)
        return 0;
    const int rows = std::min(count, visibleRows);
    for (int i = 0; i < rows; ++i) {
        const int at = static_cast<int>(pos.y) + i * rowHeight;
        if (input->IsMouseInFrame(static_cast<int>(pos.x), at, QuadWidth(*highlight), rowHeight))
            Select(count - i - offset - 1);
    }
    return 0;
}

void JLISTBOX::Select(int index)
{
    if (index < 0 || index >= static_cast<int>(elements.size()))
        return;
    for (const auto& e : elements)
        e->selected = false;
    elements[static_cast<size_t>(index)]->selected = true;
    selected = index;
}

void JLISTBOX::RenderRow(int row, const ELEMENT& e)
{
    const int y = static_cast<int>(pos.y) + textY + row * rowHeight;
    const int x = static_cast<int>(pos.x);
    const int keep = e.font->GetColor();
    e.font->SetColor(textColor);
    e.font->align = 7;
    e.font->Render(x + numberX, y, "%i", row + offset + 1);
    e.font->align = 7;
    e.font->Rende(x + nameX, y, e.name);
    e.font->SetColor(keep);
}

int JLISTBOX::Render(int)
{
    background->Render(0);
    scroll->Render(0);
    if (elements.empty())
        return 0;
    const int total = static_cast<int>(elements.size());
    int missing = 0;
    for (int i = 0; i < visibleRows; ++i) {
        const int c = total - i - offset - 1;
        if (c < 0)
            break;
        if (c >= total || elements[static_cast<size_t>(c)] == nullptr ||
            elements[static_cast<size_t>(c)]->font == nullptr) {
            missing = 1;
            continue;
        }
        const ELEMENT& e = *elements[static_cast<size_t>(c)];
        if (e.selected)
            highlight->Render(pos.x + static_cast<float>(highlightX),
                              pos.y + static_cast<float>(i * rowHeight + highlightY));
        RenderRow(i, e);
    }
    if (elements.front()->font != nullptr)
        elements.front()->font->SetColor(static_cast<int>(0xFFFFFFFFu));
    return missing;
}

void JLISTBOX::AddElement(QAL::JFONT* font, char* name)
{
    if (font != nullptr)
        lineHeight = static_cast<int>(font->GetSize() * static_cast<float>(font->height));
    elements.push_back(std::make_unique<ELEMENT>(ELEMENT{font, name, false}));
    Select(static_cast<int>(elements.size()) - 1);
    QAL::Trace("Element added " + std::to_string(selected));
}

int JLISTBOX::DelElement()
{
    if (elements.empty())
        return 1;
    const auto at = elements.begin() + selected;
    lastRemoved = **at;
    elements.erase(at);
    if (selected != 0)
        --selected;
    if (scroll->value > scroll->minimum)
        scroll->SetValue(scroll->GetValue() - 1);
    if (selected < static_cast<int>(elements.size()))
        elements[static_cast<size_t>(selected)]->selected = true;
    return 0;
}

bool JLISTBOX::SearchMatches(const char* name) const
{
    if (name == nullptr)
        return false;
    return std::any_of(elements.begin(), elements.end(),
                       [name](const auto& e) { return e->name != nullptr && std::strcmp(e->name, name) == 0; });
}

const char* JLISTBOX::GetSelectedString() const
{
    return elements.empty() ? nullptr : elements[static_cast<size_t>(selected)]->name;
}

void JLISTBOX::ScrollBarAt(float dy)
{
    scroll->SetPos(pos.x + Width() + scroll->stripH / 2.0f, pos.y + dy);
}

void JLISTBOX::SetSize(float w, float h)
{
    scale = {w, h};
    background->SetSizePix(static_cast<int>(w), static_cast<int>(h));
    ScrollBarAt(scroll->stripW / 6.0f);
    scroll->SetTotalSize(0.6f * static_cast<float>(background->size.y));
}

void JLISTBOX::SetPos(float x, float y)
{
    pos = {x, y};
    background->pos = pos;
    ScrollBarAt(scroll->stripW / 8.0f);
}

void JLISTBOX::SetWidth(int w)
{
    SetSize(static_cast<float>(w), Height());
}

void JLISTBOX::SetHeigth(int h)
{
    SetSize(Width(), static_cast<float>(h));
}
