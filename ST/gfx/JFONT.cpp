#include "ST/gfx/JFONT.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <functional>
#include <string>

#include <pugixml.hpp>

#include "ST/core/Trace.h"
#include "ST/files/GetXML.h"
#include "ST/files/XmlValues.h"

namespace QAL {

namespace {

int Trunc(float f) { return static_cast<int>(f); }

// Where a word too long for a line may break: after each slash, and
// between the characters of a part still too long.
std::vector<std::string> Pieces(const std::string& word, const std::function<bool(const std::string&)>& fits)
{
    std::vector<std::string> pieces;
    size_t at = 0;
    while (at < word.size()) {
        const size_t slash = word.find('/', at);
        const size_t end = slash == std::string::npos ? word.size() : slash + 1;
        const std::string part = word.substr(at, end - at);
        at = end;
        if (fits(part)) {
            pieces.push_back(part);
            continue;
        }
        for (size_t c = 0; c < part.size();) {
            size_t n = 1;  // a UTF-8 character's continuation bytes go with it
            while (c + n < part.size() && (static_cast<unsigned char>(part[c + n]) & 0xC0) == 0x80)
                ++n;
            pieces.push_back(part.substr(c, n));
            c += n;
        }
    }
    return pieces;
}

// One line of text broken into rows that fit; a row holds at least one
// piece, however narrow the room.
void WrapLine(const std::string& line, const std::function<bool(const std::string&)>& fits,
              std::vector<std::string>& rows)
{
    std::string row;
    const auto add = [&](const std::string& piece, const std::string& joint) {
        const std::string longer = row.empty() ? piece : row + joint + piece;
        if (row.empty() || fits(longer)) {
            row = longer;
            return;
        }
        rows.push_back(row);
        row = piece;
    };
    size_t at = 0;
    while (at <= line.size()) {
        size_t end = line.find(' ', at);
        if (end == std::string::npos)
            end = line.size();
        const std::string word = line.substr(at, end - at);
        at = end + 1;
        if (word.empty())
            continue;
        if (fits(word)) {
            add(word, " ");
            continue;
        }
        const std::vector<std::string> pieces = Pieces(word, fits);
        for (size_t i = 0; i < pieces.size(); ++i)
            add(pieces[i], i == 0 ? " " : "");
    }
    rows.push_back(row);
}

// Positions and sizes on the page: never negative, never beyond the largest page.
int ReadExtent(const pugi::xml_node& n, const char* name)
{
    return std::max(ReadSpan(n.attribute(name)), 0);
}

} // namespace

JFONT::JFONT(const char* path, int)
{
    Load(path != nullptr ? path : "");
}

// Glyph by glyph: left to itself, the list would free itself recursively,
// as deep as a damaged font file makes it long.
JFONT::~JFONT()
{
    while (chars != nullptr)
        chars = std::move(chars->next);
}

void JFONT::Load(const char* path)
{
    Trace(std::string("loading font ") + path);
    space = 5;
    pugi::xml_document doc;
    if (!LoadXmlFile(doc, path))
        Trace(std::string("Cant open file ") + path + "Font not loaded ");
    const pugi::xml_node root = doc.document_element();
    size = ReadExtent(root.first_child(), "size");
    height = size;
    if (size == 0)
        Trace("size==0!!!");
    space = size / 4;

    sprite = std::make_unique<JSPRITE>(root.child("pages").first_child().attribute("file").as_string(), 0);
    sprite->SetBlendMode(JENUM::BLEND_ALPHA);
    gfx = sprite->gfx;
    const float pageW = static_cast<float>(sprite->size.x);
    const float pageH = static_cast<float>(sprite->size.y);
    auto texel = [](int at, float extent) { return extent > 0 ? static_cast<float>(at) / extent : 0.0f; };

    const pugi::xml_node list = root.child("chars");
    count = 0;
    for (pugi::xml_node n = list.first_child(); n; n = n.next_sibling("char")) {
        auto c = std::make_unique<CHAR>();
        c->id = n.attribute("id").as_int();
        // Clamped, so that the sums below and a line's width fit an int.
        const int x = ReadExtent(n, "x");
        const int y = ReadExtent(n, "y");
        c->width = ReadExtent(n, "width");
        c->height = ReadExtent(n, "height");
        c->xoffset = ReadSpan(n.attribute("xoffset"));
        c->yoffset = ReadSpan(n.attribute("yoffset"));
        c->left = texel(x, pageW);
        c->top = texel(y, pageH);
        c->right = texel(x + c->width, pageW);
        c->bottom = texel(y + c->height, pageH);
        c->next = std::move(chars);
        chars = std::move(c);
        ++count;
    }
    if (count != list.attribute("count").as_int())
        Trace("Count chars " + std::to_string(count) + " not concide with chars count");

    sprite->SetSizePix(size, size);
    sprite->SetHotSpot(0, 0);
    sprite->quad.layer = 100;
    align = 1;
    Trace("fontLoaded");
}

const JFONT::CHAR* JFONT::Find(int code) const
{
    for (const CHAR* c = chars.get(); c != nullptr; c = c->next.get())
        if (c->id == code)
            return c;
    return nullptr;
}

void JFONT::Render(int x, int y, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    if (format == nullptr || std::vsnprintf(buffer, sizeof buffer, format, args) < 0)
        buffer[0] = '\0';
    va_end(args);
    Rende(x, y, buffer);
}

void JFONT::Render(int x, int y, const wchar_t* format, ...)
{
    va_list args;
    va_start(args, format);
    if (format == nullptr)
        wbuffer[0] = L'\0';
    else if (std::vswprintf(wbuffer, WIDE_BUFFER, format, args) < 0)
        wbuffer[WIDE_BUFFER - 1] = L'\0';  // too long: keep what fitted, unterminated otherwise
    va_end(args);
    Rende(x, y, wbuffer);
}

void JFONT::Rende(int x, int y, const char* text)
{
    const std::wstring wide = pugi::as_wide(text != nullptr ? text : "");
    Rende(x, y, wide.c_str());
}

void JFONT::Rende(int x, int y, const wchar_t* text)
{
    if (text == nullptr) {
        align = 1;
        return;
    }
    const float sx = sprite->scale.x;
    const float sy = sprite->scale.y;
    const float lh = static_cast<float>(height);
    const int length = GetStringLenght(text);
    int fx = 0;
    int fy = 0;
    switch (align) {
    case 0: fx = Trunc(static_cast<float>(length / 2) * sx); fy = Trunc(lh * 0.5f * sy); break;
    case 2: fx = length; fy = Trunc(sy); break;
    case 4: fx = length; fy = Trunc(lh * sy); break;
    case 7: fy = Trunc(lh * 0.5f * sy); break;
    case 8: fx = length; fy = Trunc(lh * 0.5f * sy); break;
    default: break;
    }
    int pen = 0;
    int line = 0;
    for (const wchar_t* p = text; *p != L'\0'; ++p) {
        if (*p == L'\n') {
            ++line;
            pen = 0;
            continue;
        }
        const int px = Trunc(static_cast<float>(x) + static_cast<float>(pen) * sx - static_cast<float>(fx));
        const int py = Trunc(static_cast<float>(y) + static_cast<float>(line) * lh * sy - static_cast<float>(fy));
        pen += RenderLetter(static_cast<int>(*p), px, py) + space;
    }
    align = 1;
}

void JFONT::RendeWithin(int x, int y, int width, const char* text)
{
    const JST::fPOINT scale = sprite->scale;
    SetSize(ScaleWithin(text, width));
    Rende(x, y, text);
    sprite->scale = scale;
}

void JFONT::ShowGlyph(const CHAR& c, float x, float y)
{
    sprite->SetTexelCoord(c.left, c.top, c.right, c.bottom);
    sprite->Render(x, y);
}

int JFONT::RenderLetter(int code, int x, int y)
{
    const CHAR* c = Find(code);
    if (c == nullptr)
        return chars != nullptr ? chars->width : 0;
    sprite->SetSizePix(c->width, c->height);
    ShowGlyph(*c, static_cast<float>(x), static_cast<float>(y + c->yoffset));
    return c->width;
}

int JFONT::GetStringLenght(const char* text) const
{
    const std::wstring wide = pugi::as_wide(text != nullptr ? text : "");
    return GetStringLenght(wide.c_str());
}

int JFONT::GetStringLenght(const wchar_t* text) const
{
    int length = 0;
    for (const wchar_t* p = text; p != nullptr && *p != L'\0' && *p != L'\n'; ++p)
        length += GetLetterWidth(static_cast<int>(*p)) + space;
    return length;
}

int JFONT::GetStringHeight(const char* text) const
{
    int lines = 1;
    for (const char* p = text; p != nullptr && *p != '\0'; ++p)
        if (*p == '\n')
            ++lines;
    return lines * height;
}

int JFONT::GetLetterWidth(int code) const
{
    const CHAR* c = Find(code);
    return c != nullptr ? c->width : 0;
}

float JFONT::ScaleWithin(const char* text, int width) const
{
    const float scale = GetSize();
    const float length = static_cast<float>(GetStringLenght(text));
    if (length <= 0.0f || length * scale <= static_cast<float>(width))
        return scale;
    return static_cast<float>(std::max(width, 0)) / length;
}

std::vector<std::string> JFONT::Wrap(const char* text, int width) const
{
    const float scale = GetSize();
    const auto fits = [&](const std::string& s) {
        return static_cast<float>(GetStringLenght(s.c_str())) * scale <= static_cast<float>(width);
    };
    std::vector<std::string> rows;
    const std::string all = text != nullptr ? text : "";
    size_t at = 0;
    while (true) {
        const size_t end = all.find('\n', at);
        WrapLine(all.substr(at, end == std::string::npos ? std::string::npos : end - at), fits, rows);
        if (end == std::string::npos)
            return rows;
        at = end + 1;
    }
}

void JFONT::SetSize(float s)
{
    sprite->SetSize(s, s);
}

float JFONT::GetSize() const
{
    return sprite->scale.x;
}

void JFONT::SetColor(int argb)
{
    sprite->SetColor(argb);
}

int JFONT::GetColor() const
{
    return sprite->GetColor();
}

void JFONT::Test(float x, float y)
{
    const float lh = static_cast<float>(height);
    int i = 0;
    for (const CHAR* c = chars.get(); c != nullptr; c = c->next.get(), ++i)
        ShowGlyph(*c, x + static_cast<float>(i % 21) * lh, y + 15.0f + static_cast<float>(i / 21) * lh);
}

} // namespace QAL
