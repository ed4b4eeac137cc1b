#include "ST/core/JC_APP.h"

#include "ST/core/Trace.h"

namespace QAL {

JC_APP::JC_APP()
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Trace(std::string("WINDOW: video init failed: ") + SDL_GetError());
    desktop = QueryDesktop();
}

JC_APP::~JC_APP()
{
    if (window != nullptr)
        SDL_DestroyWindow(window);
}

JST::iPOINT JC_APP::QueryDesktop()
{
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0 || mode.w <= 0 || mode.h <= 0)
        return {1024, 768};
    return {mode.w, mode.h};
}

void JC_APP::fGetSystemResolution(int* w, int* h) const
{
    *w = desktop.x;
    *h = desktop.y;
}

unsigned JC_APP::StyleFor(bool border, bool resize, bool minimize, bool maximize)
{
    if (!border)
        return 0x100B0000u;
    unsigned s = STYLE_VISIBLE_OVERLAPPED;
    if (!minimize)
        s = 0x10CD0000u;
    if (!maximize)
        s &= ~0x00010000u;
    if (!resize)
        s &= ~0x00040000u;
    return s;
}

void JC_APP::ApplyStyle()
{
    style = StyleFor(hasBorder, canResize, hasMinimize, hasMaximize);
    exStyle = 0;
    if (window == nullptr)
        return;
    SDL_SetWindowBordered(window, hasBorder ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowResizable(window, canResize ? SDL_TRUE : SDL_FALSE);
}

void JC_APP::getRealWindowSize(int w, int h, int* outW, int* outH) const
{
    int top = 0, left = 0, bottom = 0, right = 0;
    // Full-screen windows and undecorated ones have no frame.
    if (window != nullptr && !isFull && hasBorder)
        SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);
    *outW = w + left + right;
    *outH = h + top + bottom;
}

bool JC_APP::FrameSize(JST::iPOINT& out) const
{
    int top = 0, left = 0, bottom = 0, right = 0;
    // A platform that cannot tell has no window manager to frame windows.
    if (window == nullptr || SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0)
        return false;
    if (!hasBorder)
        out = {0, 0};
    else if (top + left + bottom + right == 0)
        out = {0, GUESSED_TITLE_BAR};
    else
        out = {left + right, top + bottom};
    return true;
}

JST::iPOINT JC_APP::UsableDesktop() const
{
    SDL_Rect r{};
    if (SDL_GetDisplayUsableBounds(0, &r) == 0 && r.w > 0 && r.h > 0)
        return {r.w, r.h};
    return desktop;
}

int JC_APP::fInit(std::string name, WNDPROC procedure)
{
    Trace("===========================\nWindowInit");
    proc = procedure;
    style = STYLE_OVERLAPPED;
    window = SDL_CreateWindow(name.c_str(), 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window == nullptr) {
        Trace(" Window create error ");
        return 1;
    }
    Trace("Window created\n===========================");
    ApplyStyle();
    // Shown by the first fResizeWindow, already in the mode it gives: shown
    // here, it would appear as a window first and then wait for the window
    // manager to move it into full screen.
    Place(width, height, isFull, centred);
    return 1;
}

void JC_APP::fResizeWindow(int w, int h, bool fullScreen, bool centre)
{
    Place(w, h, fullScreen, centre);
    if (window != nullptr)
        SDL_ShowWindow(window);
}

void JC_APP::Place(int w, int h, bool fullScreen, bool centre)
{
    width = w;
    height = h;
    isFull = fullScreen;
    centred = centre;
    if (window == nullptr)
        return;
    if (fullScreen) {
        style = STYLE_POPUP;
        exStyle = EXSTYLE_TOPMOST;
        // Covers the whole desktop at its own size, whatever w and h say.
        SDL_SetWindowSize(window, desktop.x, desktop.y);
        SDL_SetWindowPosition(window, 0, 0);
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    SDL_SetWindowFullscreen(window, 0);
    ApplyStyle();
    SDL_SetWindowSize(window, w, h);
    int outerW = 0, outerH = 0;
    getRealWindowSize(w, h, &outerW, &outerH);
    int top = 0, left = 0, bottom = 0, right = 0;
    SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);
    // Always centred on the primary display; positions name the client area.
    SDL_SetWindowPosition(window, desktop.x / 2 - outerW / 2 + left, desktop.y / 2 - outerH / 2 + top);
}

void JC_APP::fSetWindowName(const char* utf8)
{
    if (window != nullptr)
        SDL_SetWindowTitle(window, utf8 != nullptr ? utf8 : "");
}

void JC_APP::fMouseShowEX(bool show)
{
    SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void JC_APP::Dispatch(const SDL_Event& event) const
{
    if (proc != nullptr)
        proc(event);
}

} // namespace QAL
