#pragma once
// One group of the picture list: its thumbnails on pages of eight, four
// in an upper and four in a lower row, with paging buttons and a page label.
#include <memory>
#include <vector>

#include <pugixml.hpp>

#include "GAME/screens/FRAME.h"
#include "ST/widgets/JBUTTONMAP4.h"

class FRAME_CHOISE_GROUP {
public:
    static constexpr int PAGE_SIZE = 8;
    static constexpr int START = 999;  // Update's answer to a double click

    int selected = 1;   // index in frames; the second picture at first
    int pageIndex = 0;  // from 0
    int pageCount = 0;
    int pageLabelX = 0;
    int pageLabelY = 0;
    FRAME* current = nullptr;  // the frame last handled
    std::vector<std::unique_ptr<FRAME>> frames;  // in file order
    std::unique_ptr<JBUTTONMAP4> nextButton;
    std::unique_ptr<JBUTTONMAP4> prevButton;

    // The pictures are the group element's child elements; their
    // thumbnails come from the thumbnail pack.
    explicit FRAME_CHOISE_GROUP(const pugi::xml_node& group);

    // Every group of a picture list file, each laid out for the current
    // screen; none when the file is missing or not well-formed.
    static std::vector<std::unique_ptr<FRAME_CHOISE_GROUP>> ReadList(const char* path);

    // One more picture at the end, on the last page; SetPos lays it out.
    void Add(std::unique_ptr<FRAME> frame);
    // (x, y) is the screen's middle.
    void SetPos(int x, int y);
    // The thumbnail area of the book on a screen of this size.
    void Reset(int width, int height);
    void Reset(int left, int top, int right, int bottom);
    // -1 empty group, START on a double click, the index of a picture
    // clicked, else 0.
    int Update();
    void Render();
    // Paging buttons active only where there is a page to go to.
    void CheckButtons();
    // The selected picture; null while the selection points at none.
    FRAME* SelectedFrame() const;

    // The book's look, shared with the saves page: a thumbnail in slot 1..8
    // of the area, and a thumbnail on its mount with its label.
    static void Place(FRAME& frame, int slot, int left, int top, int right, int bottom);
    static void RenderFrame(FRAME& frame, bool isSelected);
    // Paging buttons of a list of count thumbnails shown at pageIndex.
    static void ActivatePaging(JBUTTONMAP4& prev, JBUTTONMAP4& next, int count, int pageIndex);

private:
    int PageEnd() const;
    void Select(int index);
    void ShowPage(int page);
};
