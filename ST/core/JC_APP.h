#pragma once
// The single top-level window: a fixed-size window centred on the desktop,
// or full screen as a borderless window covering the desktop.
#include <string>

#include <SDL.h>

#include "ST/core/iPOINT.h"

namespace QAL {

// Receives every platform event of the window (see JWndProc).
using WNDPROC = void (*)(const SDL_Event&);

class JC_APP {
public:
    // Window style bits as the original platform names them; kept so the
    // window's mode can be inspected and reported the same way.
    static constexpr unsigned STYLE_OVERLAPPED = 0x00CF0000u;
    static constexpr unsigned STYLE_VISIBLE_OVERLAPPED = 0x10CF0000u;
    static constexpr unsigned STYLE_POPUP = 0x80000000u;
    static constexpr unsigned EXSTYLE_TOPMOST = 0x00000008u;
    static constexpr int GUESSED_TITLE_BAR = 32;  // pixels

    SDL_Window* window = nullptr;
    WNDPROC proc = nullptr;
    int width = 1024;
    int height = 768;
    bool isFull = false;
    JST::iPOINT desktop{0, 0};
    unsigned style = 0;
    unsigned exStyle = 0;
    bool hasBorder = true;
    bool canResize = false;
    bool hasMinimize = true;
    bool hasMaximize = false;
    bool centred = false;

    JC_APP();
    JC_APP(const JC_APP&) = delete;
    JC_APP& operator=(const JC_APP&) = delete;
    ~JC_APP();

    // Creates the window, not yet shown; returns 1 even when creation fails
    // (traced).
    int fInit(std::string name, WNDPROC procedure);
    // Applies size and mode, and shows the window.
    void fResizeWindow(int w, int h, bool fullScreen, bool centred);
    // Windowed only: recomputes the style from the four style choices.
    void ApplyStyle();
    // Outer window size for a client size under the current style.
    void getRealWindowSize(int w, int h, int* outW, int* outH) const;
    // What the window's frame adds to its client area, width and height (a
    // usual title bar's while the window manager has not yet framed it);
    // false where windows have no frames (no window manager to ask).
    bool FrameSize(JST::iPOINT& out) const;
    // The desktop less its panels, or the whole desktop when unknown.
    JST::iPOINT UsableDesktop() const;
    void fSetWindowName(const char* utf8);
    void fMouseShowEX(bool show);
    void fGetSystemResolution(JST::iPOINT& out) const { out = desktop; }
    JST::iPOINT fGetSystemResolution() const { return desktop; }
    void fGetSystemResolution(int* w, int* h) const;
    // Hands one event to the window procedure.
    void Dispatch(const SDL_Event& event) const;

    // Style word that ApplyStyle computes from the given choices.
    static unsigned StyleFor(bool hasBorder, bool canResize, bool hasMinimize, bool hasMaximize);
    // Primary display size, or 1024 x 768 when none can be queried.
    static JST::iPOINT QueryDesktop();

private:
    // fResizeWindow but for the showing.
    void Place(int w, int h, bool fullScreen, bool centred);
};

} // namespace QAL
