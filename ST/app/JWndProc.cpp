#include "ST/app/JWndProc.h"

#include "ST/core/KeyMap.h"
#include "ST/app/ST_GAME.h"

namespace QAL {

namespace {

// UTF-8 text of one key press into the input's UTF-16 buffer (15 units at most).
void StoreTyped(ST_INPUT& input, const char* utf8)
{
    constexpr int kRoom = 15;
    int n = 0;
    const auto* s = reinterpret_cast<const unsigned char*>(utf8);
    while (*s != 0 && n < kRoom) {
        char32_t c = *s;
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        c &= extra == 3 ? 0x07 : extra == 2 ? 0x0F : extra == 1 ? 0x1F : 0x7F;
        ++s;
        for (; extra > 0 && (*s & 0xC0) == 0x80; --extra, ++s)
            c = (c << 6) | (*s & 0x3F);
        if (c >= 0x10000) {
            if (n + 2 > kRoom)
                break;
            c -= 0x10000;
            input.typed[n++] = static_cast<char16_t>(0xD800 + (c >> 10));
            input.typed[n++] = static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            input.typed[n++] = static_cast<char16_t>(c);
        }
    }
    input.typed[n] = 0;
}

// The text a key produced arrives as the event right after the key's own.
void TakeTypedText(ST_INPUT& input)
{
    input.typed[0] = 0;
    SDL_Event next;
    if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 && next.type == SDL_TEXTINPUT) {
        SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
        StoreTyped(input, next.text.text);
    }
}

void HandleKeyDown(ST_GAME& game, const SDL_KeyboardEvent& key)
{
    if (KeyMap::IsSystemKey(key.keysym))
        return;
    const int vk = KeyMap::VirtualKey(key.keysym);
    if (vk == 0)
        return;
    TakeTypedText(game.input);
    game.input.EventKeyDown(vk);
}

void HandleKeyUp(ST_GAME& game, const SDL_KeyboardEvent& key)
{
    // Key-ups are delivered even with Alt held, so no key stays down for ever.
    if (key.keysym.scancode == SDL_SCANCODE_LALT || key.keysym.scancode == SDL_SCANCODE_F10)
        return;
    if (const int vk = KeyMap::VirtualKey(key.keysym))
        game.input.EventKeyUp(vk);
}

void HandleWindow(ST_GAME& game, const SDL_WindowEvent& w)
{
    switch (w.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        game.SetState(JENUM::GAMESTATE_ACTIVE);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        game.SetState(JENUM::GAMESTATE_INACTIVE);
        if (game.window.window != nullptr)
            SDL_MinimizeWindow(game.window.window);
        break;
    case SDL_WINDOWEVENT_CLOSE:
        game.Exit();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        game.OnExposed();
        break;
    default:
        break;
    }
}

void HandleMouseButton(ST_GAME& game, Uint8 button, bool down)
{
    if (button == SDL_BUTTON_LEFT)
        game.input.EventMouseLkm(down);
    else if (button == SDL_BUTTON_RIGHT)
        game.input.EventMouseRkm(down);
    else if (button == SDL_BUTTON_MIDDLE)
        game.input.EventMouseMkm(down);
}

} // namespace

namespace {

void (*dropHandler)(const char*) = nullptr;

} // namespace

void SetDropHandler(void (*handler)(const char* path))
{
    dropHandler = handler;
}

Uint32 ShowRequestEvent()
{
    static const Uint32 type = SDL_RegisterEvents(1);
    return type;
}

void HandleWindowEvent(ST_GAME& game, const SDL_Event& event)
{
    if (event.type == ShowRequestEvent() && game.window.window != nullptr) {
        // Losing the focus minimised it.
        SDL_RestoreWindow(game.window.window);
        SDL_RaiseWindow(game.window.window);
        return;
    }
    switch (event.type) {
    case SDL_DROPFILE:
        if (event.drop.file != nullptr && dropHandler != nullptr)
            dropHandler(event.drop.file);
        SDL_free(event.drop.file);
        break;
    case SDL_WINDOWEVENT:
        HandleWindow(game, event.window);
        break;
    case SDL_QUIT:
        game.Exit();
        break;
    case SDL_KEYDOWN:
        HandleKeyDown(game, event.key);
        break;
    case SDL_KEYUP:
        HandleKeyUp(game, event.key);
        break;
    case SDL_MOUSEMOTION: {
        const JST::iPOINT p = game.gfx.adapt.ToLogical(event.motion.x, event.motion.y);
        game.input.EventMouseMove(p.x, p.y);
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        HandleMouseButton(game, event.button.button, event.type == SDL_MOUSEBUTTONDOWN);
        // The book starts a picture on a double click, so the second press
        // of one is reported as such too.
        if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT && event.button.clicks >= 2)
            game.input.EventMouseDblClick();
        break;
    default:
        break;
    }
}

void JWndProc(const SDL_Event& event)
{
    // Events with no application bound have nobody to go to.
    if (ST_GAME* game = TheGame())
        HandleWindowEvent(*game, event);
}

} // namespace QAL
