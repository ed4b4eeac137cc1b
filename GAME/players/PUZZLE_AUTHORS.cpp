#include "GAME/players/PUZZLE_AUTHORS.h"

#include <algorithm>
#include <fstream>

#include "GAME/shared/SharedArt.h"
#include "GAME/shared/Sounds.h"
#include "GAME/context/CONTEXT.h"
#include "GAME/players/WindowParts.h"
#include "ST/core/Trace.h"
#include "ST/files/RegularFile.h"

namespace GAME {

const int startText = 255;
const int startTextPublisher = 200;
const int startTextDeveloper = 80;

namespace {

constexpr size_t MAX_FILE = 64 * 1024;
constexpr size_t MAX_LINE = 240;  // bytes; a line wraps onto a few rows at most
constexpr size_t MAX_SOURCES = 300;

// Cut at a character boundary, never inside a UTF-8 sequence.
std::string Cut(const std::string& s, size_t n)
{
    if (s.size() <= n)
        return s;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80)
        --n;
    return s.substr(0, n) + "...";
}

// "Picture a.jpg: /usr/share/x.jpg, Debian package p, by A, L" loses the
// path: it names a file on the baking machine, nothing the player has.
std::string WithoutPath(std::string line)
{
    const size_t colon = line.find(": /");
    if (colon == std::string::npos)
        return line;
    const size_t end = line.find(", ", colon + 2);
    return line.erase(colon + 2, end == std::string::npos ? std::string::npos : end + 2 - (colon + 2));
}

std::string Clean(const std::string& raw)
{
    std::string out;
    for (unsigned char c : raw)
        if (c >= 0x20 && c != 0x7F)
            out += static_cast<char>(c);
    return out;
}

} // namespace

std::vector<std::string> PUZZLE_AUTHORS::ReadSources(const std::string& path)
{
    std::vector<std::string> lines;
    std::string all;
    if (QAL::RegularFile::ReadStart(path, MAX_FILE, all) != QAL::RegularFile::READ) {
        QAL::Trace("No credits file: " + path);
        return lines;
    }
    size_t at = 0;
    bool header = true;
    while (at < all.size() && lines.size() < MAX_SOURCES) {
        size_t end = all.find('\n', at);
        if (end == std::string::npos)
            end = all.size();
        const std::string line = Clean(all.substr(at, end - at));
        at = end + 1;
        if (line.empty())
            continue;
        // The file's first line says what follows; the window has its own header.
        if (header) {
            header = false;
            if (line.back() == ':')
                continue;
        }
        lines.push_back(Cut(WithoutPath(line), MAX_LINE));
    }
    return lines;
}

std::vector<std::string> PUZZLE_AUTHORS::Wrap(const std::vector<std::string>& lines, int width,
                                              int (*measure)(const std::string&))
{
    const std::string indent = "    ";
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        std::string rest = line;
        bool first = true;
        while (!rest.empty()) {
            std::string row = first ? rest : indent + rest;
            size_t cut = rest.size();
            // The last comma that lets the row fit; a row without one stays whole.
            while (measure(row) > width) {
                const size_t comma = cut >= 2 ? rest.rfind(", ", cut - 2) : std::string::npos;
                if (comma == std::string::npos || comma == 0)
                    break;
                cut = comma + 1;
                row = (first ? "" : indent) + rest.substr(0, cut);
            }
            out.push_back(row);
            rest = cut < rest.size() ? rest.substr(std::min(rest.size(), cut + 1)) : "";
            first = false;
        }
    }
    return out;
}

namespace {

int SourceWidth(const std::string& text)
{
    if (comix == nullptr)
        return 0;
    return static_cast<int>(static_cast<float>(comix->GetStringLenght(text.c_str())) * PUZZLE_AUTHORS::SOURCE_SCALE);
}

} // namespace

PUZZLE_AUTHORS::PUZZLE_AUTHORS(const std::string& creditsFile)
    : MODAL_WINDOW(Ctx().res.chSTBACK, std::make_unique<JBUTTONMAP4>(Ctx().res.chBUTTON_OK), nullptr),
      picture(std::make_unique<JSPRITE>(Ctx().res.chAUTOR_PIC, 0)),
      pageButton(std::make_unique<JBUTTONMAP4>(Ctx().res.chBUTTONFLAT)), sources(ReadSources(creditsFile))
{
    Reset();
    rows = Wrap(sources, QuadW(*this) - 100, &SourceWidth);
}

void PUZZLE_AUTHORS::Layout(int x, int y)
{
    picture->SetPos(x - QuadW(*this) / 4, y);
    const int okY = static_cast<int>(y + QuadH(*this) * Ctx().cfg.BUTTONSOKANDCANCELINDENTY);
    PlaceButtons(x, okY);
    // Left of OK, clear of it.
    pageButton->SetPos(x - QuadW(*okButton) / 8 - 20 - QuadW(*pageButton) / 8, okY);
}

PUZZLE_AUTHORS::~PUZZLE_AUTHORS() = default;

int PUZZLE_AUTHORS::PageCount() const
{
    return 1 + (static_cast<int>(rows.size()) + SOURCE_ROWS - 1) / SOURCE_ROWS;
}

int PUZZLE_AUTHORS::Update(int, float)
{
    MODAL_WINDOW::Update();
    if (Result() != WINDOW_RESULT::NONE)
        return 0;
    if (PageCount() > 1 && pageButton->Update(0, 0.0f) == 1) {
        PlaySound(eButton);
        page = (page + 1) % PageCount();
    }
    return 0;
}

void PUZZLE_AUTHORS::RenderContents()
{
    if (page == 0)
        RenderMakers();
    else
        RenderSources();
}

void PUZZLE_AUTHORS::RenderOver()
{
    if (PageCount() > 1) {
        pageButton->Render(0);
        if (comix != nullptr) {
            comix->SetColor(Ctx().cfg.C_FONT_MAIN_COLOR);
            comix->align = QAL::JENUM::HOT_CENTER;
            comix->Rende(static_cast<int>(pageButton->pos.x), static_cast<int>(pageButton->pos.y),
                         TextOr(page == 0 ? Ctx().text.chTEXT_AUTHORS_SOURCES_BUTTON : Ctx().text.chTEXT_AUTHORS_MORE));
        }
    }
}

void PUZZLE_AUTHORS::RenderMakers()
{
    picture->Render(0);
    const int x = static_cast<int>(pos.x), y = static_cast<int>(pos.y);
    const int X = x + QuadW(*this) / 5;
    auto line = [](QAL::JFONT* f, int at, int atY, const char* text) {
        if (f == nullptr)
            return;
        f->SetColor(Ctx().cfg.C_FONT_MAIN_COLOR);
        f->align = QAL::JENUM::HOT_CENTER;
        f->Rende(at, atY, TextOr(text));
    };
    line(big, x, y - startText, Ctx().text.chTEXT_AUTHORS_HEADER);
    line(big, X, y - startTextPublisher, Ctx().text.chTEXT_AUTHORS_COMPANY_1);
    line(comix, X, y - startTextPublisher + 40, Ctx().text.chTEXT_AUTHORS_ARTIST);
    line(comix, X, y - startTextPublisher + 65, Ctx().text.chTEXT_AUTHORS_ARTIST_NAME);
    line(big, X, y - startTextDeveloper, Ctx().text.chTEXT_AUTHORS_COMPANY_2);
    line(comix, X, y - startTextDeveloper + 40, Ctx().text.chTEXT_AUTHORS_PROGRAMMER);
    line(comix, X, y - startTextDeveloper + 65, Ctx().text.chTEXT_AUTHORS_PROGRAMMER_NAME);
    line(comix, X, y - startTextDeveloper + 160, Ctx().text.chTEXT_AUTHORS_MANAGER);
    line(comix, X, y - startTextDeveloper + 185, Ctx().text.chTEXT_AUTHORS_MANAGER_NAME);
    if (Ctx().text.chTEXT_COPYRIGHT1 != nullptr)
        line(comix, x + Ctx().text.COPYRIGHT_POS_X, y + Ctx().text.COPYRIGHT_POS_Y, Ctx().text.chTEXT_COPYRIGHT1);
}

void PUZZLE_AUTHORS::RenderSources()
{
    const int x = static_cast<int>(pos.x), y = static_cast<int>(pos.y);
    if (big != nullptr) {
        big->SetColor(Ctx().cfg.C_FONT_MAIN_COLOR);
        big->align = QAL::JENUM::HOT_CENTER;
        big->Rende(x, y - startText, TextOr(Ctx().text.chTEXT_AUTHORS_SOURCES));
    }
    if (comix == nullptr)
        return;
    const float oldSize = comix->GetSize();
    comix->SetSize(SOURCE_SCALE);
    comix->SetColor(Ctx().cfg.C_FONT_MAIN_COLOR);
    const int left = x - QuadW(*this) / 2 + 50;
    const int step = static_cast<int>(static_cast<float>(comix->height) * SOURCE_SCALE) + 6;
    const size_t first = static_cast<size_t>(page - 1) * SOURCE_ROWS;
    for (size_t i = first; i < rows.size() && i < first + SOURCE_ROWS; ++i) {
        comix->align = QAL::JENUM::HOT_LEFT_CENTER;
        comix->Rende(left, y - startText + 50 + static_cast<int>(i - first) * step, rows[i].c_str());
    }
    comix->SetSize(oldSize);
}

} // namespace GAME
