#pragma once
// A list of names with row numbers, a highlight on the selected row and a
// vertical scroll bar. It shows its elements in reverse: the one added last
// is at the top. Row i (0 at the top) shows element count - i - offset - 1
// under the number i + offset + 1.
#include <memory>
#include <vector>

#include "ST/core/ST_INPUT.h"
#include "ST/gfx/JFONT.h"
#include "ST/gfx/JSPRITE.h"
#include "ST/gfx/STO.h"
#include "ST/widgets/JVSLIDER_E.h"

class JLISTBOX : public JST::STO {
public:
    struct ELEMENT {
        QAL::JFONT* font = nullptr;
        char* name = nullptr;  // UTF-8; the caller's, kept alive by it
        bool selected = false;
    };

    // scale holds the list's width and height.
    int visibleRows = 0;
    int count = 0;         // elements, as of the last Update
    int lineHeight = 0;    // pixels, of the last font added; rows use rowHeight
    int selected = 0;      // index into elements
    int offset = 0;        // rows scrolled past
    // Offsets in pixels from the list's position.
    int nameX = 100;
    int numberX = 45;
    int textY = 40;
    int highlightY = 35;
    int rowHeight = 0;     // the highlight image's height
    int highlightX = 210;
    float fontSize = 0.0f;  // kept, not used
    std::unique_ptr<JSPRITE> background;
    std::unique_ptr<JSPRITE> highlight;
    std::unique_ptr<JVSLIDER_E> scroll;
    QAL::ST_INPUT* input = nullptr;
    std::vector<std::unique_ptr<ELEMENT>> elements;  // names not owned
    ELEMENT lastRemoved;  // a copy; its name is still the caller's

    // The images the list is made of and the colour of its rows' text: the
    // game's, handed in by the room that owns the list.
    struct LOOK {
        const char* back = "";    // behind the rows
        const char* row = "";     // the selected row's highlight
        const char* slider = "";  // the scroll bar's thumb and its two ends
        const char* minus = "";
        const char* plus = "";
        int textColor = 0;        // ARGB
    };
    int textColor = 0;

    explicit JLISTBOX(const LOOK& look);

    // Scrolling and selection; returns 0.
    int Update(int, float) override;
    // 0, or 1 if an element was missing.
    int Render(int) override;
    int Message(int) override { return 1; }
    // Width and height, not a scale.
    void SetSize(float w, float h) override;

    // Selects the new element.
    void AddElement(QAL::JFONT* font, char* name);
    // Removes the selected element; 1 when the list was empty.
    int DelElement();
    // Does nothing.
    int EditElement(int, const char*) { return 0; }
    // True if an element has this name, byte for byte.
    bool SearchMatches(const char* name) const;
    const char* GetSelectedString() const;
    void SetPos(float x, float y);
    void SetWidth(int w);
    void SetHeigth(int h);
    void SetSizeFont(float s) { fontSize = s; }

private:
    float Width() const { return scale.x; }
    float Height() const { return scale.y; }
    void Select(int index);
    void ScrollBarAt(float dy);
    void RenderRow(int row, const ELEMENT& e);
};
