#pragma once
// Text drawn from a bitmap font: a BMFont XML description and one page image.
#include <cwchar>
#include <memory>
#include <string>
#include <vector>

#include "ST/gfx/JSPRITE.h"

namespace QAL {

class QALGFX;

class JFONT {
public:
    // One glyph; the list runs in reverse file order, so of two glyphs with
    // the same code the later one in the file is found first.
    struct CHAR {
        int id = 0;
        float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;  // texel rectangle
        int width = 0;
        int height = 0;
        int xoffset = 0;  // kept, not used
        int yoffset = 0;
        std::unique_ptr<CHAR> next;
    };

    static constexpr int TEXT_BUFFER = 596;
    static constexpr int WIDE_BUFFER = 600;

    QALGFX* gfx = nullptr;
    int size = 0;      // pixels, from the file
    int height = 0;    // line height; SetDefaultHeight restores it to size
    int count = 0;     // glyphs read
    int space = 5;     // pixels after every glyph
    std::unique_ptr<JSPRITE> sprite;  // the page; its colour and scale are the font's
    std::unique_ptr<CHAR> chars;      // the newest glyph; see CHAR
    char buffer[TEXT_BUFFER] = {};      // formatted narrow text
    wchar_t wbuffer[WIDE_BUFFER] = {};  // formatted wide text
    int align = 1;     // JENUM::HOT_SPOT; back to 1 after every draw

    // The description is read from a plain file; the page image like a sprite's.
    JFONT(const char* path, int);
    ~JFONT();
    JFONT(const JFONT&) = delete;
    JFONT& operator=(const JFONT&) = delete;

    // printf-style, cut to what the buffers hold; narrow text is UTF-8.
    void Render(int x, int y, const char* format, ...) __attribute__((format(printf, 4, 5)));
    void Render(int x, int y, const wchar_t* format, ...);
    // Unformatted.
    void Rende(int x, int y, const char* text);
    void Rende(int x, int y, const wchar_t* text);
    // Rende, shrunk so that the first line is no wider than width pixels;
    // the font's scale stays as it was.
    void RendeWithin(int x, int y, int width, const char* text);
    // Top-left at (x, y + its y offset); the glyph's width, or for a code
    // without a glyph the width of the file's last glyph, undrawn.
    int RenderLetter(int code, int x, int y);

    // Width of the first line, unscaled.
    int GetStringLenght(const char* text) const;
    int GetStringLenght(const wchar_t* text) const;
    int GetStringHeight(const char* text) const;
    int GetLetterWidth(int code) const;
    // The font's scale, or a smaller one at which the first line fits width pixels.
    float ScaleWithin(const char* text, int width) const;
    // The text's lines (UTF-8), broken further so that none is wider than
    // width pixels at the font's scale: at spaces; a word too long for a
    // line after its slashes (a path), else between its characters.
    std::vector<std::string> Wrap(const char* text, int width) const;

    // A scale of every glyph, not a size in pixels.
    void SetSize(float s);
    float GetSize() const;
    void SetDefaultHeight() { height = size; }
    void SetColor(int argb);
    int GetColor() const;
    // Every glyph in a grid, for looking at the font.
    void Test(float x, float y);

private:
    const CHAR* Find(int code) const;
    void Load(const char* path);
    void ShowGlyph(const CHAR& c, float x, float y);
};

} // namespace QAL
