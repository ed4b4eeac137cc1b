#include "tools/bake/ArtBaker.h"

#include <cmath>
#include <fstream>
#include <numbers>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "tools/bake/ArtStrips.h"
#include "tools/bake/ArtSvg.h"
#include "tools/bake/SvgRaster.h"

namespace BAKE {
namespace {

using namespace ART;

Image Draw(int w, int h, const std::string& body) { return RasteriseSvg(Svg(w, h, body), w, h); }

// Hand-drawn sources live in assets/art/<pack>/<name>.svg.
Image FromFile(const std::string& assets, const std::string& rel, int w, int h)
{
    std::ifstream in(assets + "/art/" + rel, std::ios::binary);
    if (!in)
        throw std::runtime_error("missing art source " + rel);
    std::ostringstream text;
    text << in.rdbuf();
    return RasteriseSvg(text.str(), w, h);
}

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

// --- controls ------------------------------------------------------------

Image ButtonFace(int size, const Face& face, const std::string& icon, double iconShare = 0.62)
{
    const double r = Radius(size, size);
    const double icon_size = size * iconShare;
    return Draw(size, size, Raised(3, 3, size - 6, size - 6, r, face, "f") +
                                Icon(icon, (size - icon_size) / 2, (size - icon_size) / 2, icon_size));
}

Image Button(int size, const std::string& icon, const Face& face = TealFace())
{
    return ButtonStrip(ButtonFace(size, face, icon));
}

Image FlatButton(int w, int h) { return ButtonStrip(Draw(w, h, Raised(3, 3, w - 6, h - 6, Radius(w, h), LightTealFace(), "f"))); }

Image GalleryTab(int w, int h)
{
    const double r = Radius(w, h);
    // Centred, as the book centres a caption on its tab.
    const std::string label = RoundRect(14, 12, w - 28, h - 28, 4, Quote(kPage).insert(0, "fill=") + " fill-opacity=\"0.85\"");
    return ButtonStrip(Draw(w, h, Raised(3, 3, w - 6, h - 6, r, GoldFace(), "f") + label));
}

Image CheckBox(int size, const Face& face)
{
    const double r = Radius(size, size) + 2;
    const std::string box = Raised(5, 5, size - 10, size - 10, r, face, "f");
    const Image empty = Draw(size, size, box);
    const Image ticked = Draw(size, size, box + "<path d=\"M11 21 L18 28 L31 11\" fill=\"none\" stroke=\"" +
                                              std::string(kNavy) + "\" stroke-width=\"5\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>");
    return Row({empty, ticked});
}

Image Slider(int size)
{
    const double c = size / 2.0, half = 6;
    const std::string groove = "fill=" + Quote(kCream) + " stroke=" + Quote(kNavy) + " stroke-opacity=\"0.7\" stroke-width=\"2\"";
    const std::string start = "<path d=\"M" + Num(size) + " " + Num(c - half) + " H" + Num(c) + " A" + Num(half) + " " +
                              Num(half) + " 0 0 0 " + Num(c) + " " + Num(c + half) + " H" + Num(size) + "\" " + groove + "/>";
    const std::string track = "<rect x=\"-2\" y=\"" + Num(c - half) + "\" width=\"" + Num(size + 4) + "\" height=\"" +
                              Num(2 * half) + "\" " + groove + "/><rect x=\"0\" y=\"" + Num(c - half + 2) + "\" width=\"" +
                              Num(size) + "\" height=\"3\" fill=\"#D9CFB0\"/>";
    const std::string end = "<g transform=\"translate(" + Num(size) + " 0) scale(-1 1)\">" + start + "</g>";
    const std::string knob = "<circle cx=\"" + Num(c + 1) + "\" cy=\"" + Num(c + 1) + "\" r=\"" + Num(c - 5) +
                             "\" fill=" + Quote(kNavy) + " fill-opacity=\"0.4\"/><circle cx=\"" + Num(c) + "\" cy=\"" +
                             Num(c) + "\" r=\"" + Num(c - 5) + "\" fill=" + Quote(kLightTeal) + " stroke=" + Quote(kNavy) +
                             " stroke-opacity=\"0.8\" stroke-width=\"2\"/><circle cx=\"" + Num(c) + "\" cy=\"" + Num(c) +
                             "\" r=\"" + Num(c / 3) + "\" fill=" + Quote(kGold) + "/>";
    return Row({Draw(size, size, start), Draw(size, size, track), Draw(size, size, end), Draw(size, size, knob)});
}

// --- cards and windows -----------------------------------------------------

std::string CardBody(int w, int h, double r, const Face& face = CreamFace(), bool goldLine = true)
{
    std::string body = Raised(2, 2, w - 4, h - 4, r, face, "c");
    if (goldLine)
        body += RoundRect(10, 10, w - 20, h - 20, std::max(2.0, r - 6),
                          "fill=\"none\" stroke=" + Quote(kGold) + " stroke-width=\"2\" stroke-opacity=\"0.9\"");
    return body;
}

Image Card(int w, int h, const std::string& extra = "") { return Draw(w, h, CardBody(w, h, Radius(w, h)) + extra); }

// A sheet of card with golden corner pieces inside its rim.
Image Window(int w, int h)
{
    std::string corners;
    const int at[4][3] = {{18, 18, 0}, {w - 18, 18, 90}, {w - 18, h - 18, 180}, {18, h - 18, 270}};
    for (const auto& c : at)
        corners += "<path d=\"M0 0 H22 A22 22 0 0 1 0 22 Z\" transform=\"translate(" + Num(c[0]) + " " + Num(c[1]) +
                   ") rotate(" + Num(c[2]) + ")\" fill=" + Quote(kGold) + " fill-opacity=\"0.85\" stroke=" + Quote(kNavy) +
                   " stroke-opacity=\"0.5\" stroke-width=\"1.5\"/>";
    return Card(w, h, corners);
}

Image Field(int w, int h) { return Draw(w, h, RoundRect(1, 1, w - 2, h - 2, Radius(w, h), "fill=\"#FFFFFF\" stroke=" + Quote(kNavy) + " stroke-opacity=\"0.6\" stroke-width=\"2\"") + RoundRect(3, 3, w - 6, 6, 3, "fill=" + Quote(kNavy) + " fill-opacity=\"0.1\"")); }

// Hangs from the top edge of the screen, rounded below.
Image TopPlaque(int w, int h)
{
    const std::string outline = "M2 0 H" + Num(w - 2) + " V" + Num(h - 18) + " Q" + Num(w - 2) + " " + Num(h - 2) + " " +
                                Num(w - 18) + " " + Num(h - 2) + " H18 Q2 " + Num(h - 2) + " 2 " + Num(h - 18) + " Z";
    const std::string inner = "M12 0 V" + Num(h - 20) + " Q12 " + Num(h - 12) + " 20 " + Num(h - 12) + " H" + Num(w - 20) +
                              " Q" + Num(w - 12) + " " + Num(h - 12) + " " + Num(w - 12) + " " + Num(h - 20) + " V0";
    return Draw(w, h, "<path d=\"" + outline + "\" fill=" + Quote(kCream) + " stroke=" + Quote(kNavy) +
                          " stroke-opacity=\"0.6\" stroke-width=\"2\"/><path d=\"" + inner + "\" fill=\"none\" stroke=" +
                          Quote(kGold) + " stroke-width=\"2\"/>");
}

// Stands on the bottom edge of the screen, rounded above; its top rows may be cut.
Image Tray(int w, int h)
{
    const std::string outline = "M2 " + Num(h) + " V22 Q2 8 16 8 H" + Num(w - 16) + " Q" + Num(w - 2) + " 8 " + Num(w - 2) +
                                " 22 V" + Num(h);
    const std::string inner = "M14 " + Num(h) + " V28 Q14 20 22 20 H" + Num(w - 22) + " Q" + Num(w - 14) + " 20 " +
                              Num(w - 14) + " 28 V" + Num(h);
    return Draw(w, h, "<path d=\"" + outline + "\" fill=" + Quote(kCream) + " stroke=" + Quote(kNavy) +
                          " stroke-opacity=\"0.6\" stroke-width=\"2\"/><path d=\"" + inner + "\" fill=\"none\" stroke=" +
                          Quote(kGold) + " stroke-width=\"2\"/>");
}

// Ruled like an exercise book, one line per list row.
Image LinedPaper(int size, int pitch)
{
    std::string lines;
    for (int y = pitch - 1; y < size; y += pitch)
        lines += "<rect x=\"0\" y=\"" + std::to_string(y) + "\" width=\"" + std::to_string(size) +
                 "\" height=\"2\" fill=" + Quote(kLightTeal) + " fill-opacity=\"0.6\"/>";
    return Draw(size, size, "<rect width=\"100%\" height=\"100%\" fill=" + Quote(kPage) + "/>" + lines +
                                "<rect x=\"36\" width=\"2\" height=\"100%\" fill=" + Quote(kRed) + " fill-opacity=\"0.5\"/>");
}

// Fields under the win window's pieces, score and time.
Image ResultsBoard()
{
    const std::string field = "fill=" + Quote(kPage) + " stroke=" + Quote(kNavy) + " stroke-opacity=\"0.4\" stroke-width=\"2\"";
    return Card(440, 256, RoundRect(20, 58, 150, 54, 8, field) + RoundRect(280, 58, 140, 54, 8, field) +
                              RoundRect(120, 148, 200, 54, 8, field));
}

// Place, name and score fields, centred where the leaderboard writes them.
Image LeaderRow()
{
    const std::string paper = "fill=" + Quote(kPage);
    return Draw(600, 64, Raised(2, 2, 596, 60, 12, LightTealFace(), "r") + RoundRect(10, 10, 60, 44, 8, paper) +
                             RoundRect(92, 10, 260, 44, 8, paper) + RoundRect(390, 10, 200, 44, 8, paper));
}

std::string Banner(int w, int h)
{
    // Ribbon tails behind a plaque, the middle left plain for the header.
    const std::string tails = "<path d=\"M0 " + Num(h * 0.35) + " H" + Num(w * 0.2) + " V" + Num(h * 0.85) + " H0 L" +
                              Num(w * 0.06) + " " + Num(h * 0.6) + " Z M" + Num(w) + " " + Num(h * 0.35) + " H" +
                              Num(w * 0.8) + " V" + Num(h * 0.85) + " H" + Num(w) + " L" + Num(w * 0.94) + " " +
                              Num(h * 0.6) + " Z\" fill=" + Quote(kGold) + " stroke=" + Quote(kNavy) +
                              " stroke-opacity=\"0.6\" stroke-width=\"2\" stroke-linejoin=\"round\"/>";
    return tails + Raised(w * 0.1, 4, w * 0.8, h - 14, Radius(w * 0.8, h - 14), CreamFace(), "b");
}

std::string Laurel(double cx, double cy, double r, bool mirror)
{
    std::string leaves;
    for (int i = 0; i < 6; ++i) {
        const double a = std::numbers::pi * (0.55 + i * 0.14);
        const double x = cx + r * std::cos(a), y = cy - r * std::sin(a);
        leaves += "<ellipse cx=\"" + Num(x) + "\" cy=\"" + Num(y) + "\" rx=\"8\" ry=\"4\" transform=\"rotate(" +
                  Num(-a * 180 / std::numbers::pi + 60) + " " + Num(x) + " " + Num(y) + ")\" fill=" + Quote(kGreen) +
                  " stroke=" + Quote(kNavy) + " stroke-opacity=\"0.6\" stroke-width=\"1.5\"/>";
    }
    return mirror ? "<g transform=\"translate(" + Num(2 * cx) + " 0) scale(-1 1)\">" + leaves + "</g>" : leaves;
}

// --- tiles -----------------------------------------------------------------

// Repeatable pseudo-random numbers, so speckles land in the same place every bake.
struct Lcg {
    uint32_t s;
    double Next()
    {
        s = s * 1664525u + 1013904223u;
        return (s >> 8) / double(1 << 24);
    }
};

std::string Speckles(int w, int h, int count, uint32_t seed, const std::vector<std::string>& colours, double rmax)
{
    Lcg rng{seed};
    std::string dots;
    for (int i = 0; i < count; ++i) {
        const double x = rng.Next() * w, y = rng.Next() * h, r = 0.6 + rng.Next() * rmax;
        dots += "<circle cx=\"" + Num(x) + "\" cy=\"" + Num(y) + "\" r=\"" + Num(r) + "\" fill=" +
                Quote(colours[i % colours.size()]) + "/>";
    }
    return Wrapped(dots, w, h);
}

Image Linoleum()
{
    std::string tiles;
    for (int ty = 0; ty < 4; ++ty)
        for (int tx = 0; tx < 4; ++tx)
            tiles += "<rect x=\"" + std::to_string(tx * 64) + "\" y=\"" + std::to_string(ty * 64) +
                     "\" width=\"64\" height=\"64\" fill=" + Quote((tx + ty) % 2 ? "#E3CFA6" : "#EBDDBD") + "/>";
    std::string grout;
    for (int i = 0; i < 4; ++i)
        grout += "<rect x=\"" + std::to_string(i * 64) + "\" y=\"0\" width=\"1\" height=\"256\" fill=\"#C7B089\"/><rect x=\"0\" y=\"" +
                 std::to_string(i * 64) + "\" width=\"256\" height=\"1\" fill=\"#C7B089\"/>";
    return Draw(256, 256, tiles + Speckles(256, 256, 500, 7, {"#D2BC92", "#F4E9D0", "#CDB58A"}, 1.4) + grout);
}

Image Felt(int size)
{
    return Draw(size, size, "<rect width=\"100%\" height=\"100%\" fill=\"#F7F7F4\"/>" +
                                Speckles(size, size, 260, 11, {"#E9E9E4", "#FFFFFF", "#EEEEEA"}, 1.2));
}

// The book as one drawing in virtual coordinates; each tile is a window on it.
std::string BookDrawing()
{
    const std::string spine =
        "<defs><linearGradient id=\"sp\" x1=\"0\" x2=\"1\" y1=\"0\" y2=\"0\"><stop offset=\"0\" stop-color=\"#2E4577\" stop-opacity=\"0\"/>"
        "<stop offset=\"0.5\" stop-color=\"#2E4577\" stop-opacity=\"0.22\"/><stop offset=\"1\" stop-color=\"#2E4577\" stop-opacity=\"0\"/></linearGradient></defs>";
    std::string d = spine + RoundRect(1, 1, 446, 254, 16, "fill=" + Quote(kTeal) + " stroke=" + Quote(kNavy) + " stroke-opacity=\"0.8\" stroke-width=\"2\"");
    d += RoundRect(6, 6, 436, 244, 10, "fill=\"#EFE5C8\"");
    for (int i = 0; i < 3; ++i)
        d += RoundRect(7.5 + 2 * i, 7.5 + 2 * i, 433 - 4 * i, 241 - 4 * i, 9, "fill=\"none\" stroke=\"#D3C497\" stroke-width=\"1\"");
    d += RoundRect(14, 14, 420, 228, 6, "fill=" + Quote(kPage));
    d += "<rect x=\"192\" y=\"6\" width=\"64\" height=\"244\" fill=\"url(#sp)\"/>";
    d += "<rect x=\"223\" y=\"6\" width=\"2\" height=\"244\" fill=" + Quote(kNavy) + " fill-opacity=\"0.25\"/>";
    return d;
}

Image BookTile(int col, int row)
{
    static const int xs[] = {0, 64, 192, 256, 384}, ws[] = {64, 128, 64, 128, 64};
    static const int ys[] = {0, 64, 192}, hs[] = {64, 128, 64};
    const int w = ws[col - 1], h = hs[row - 1];
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
                            std::to_string(h) + "\" viewBox=\"" + std::to_string(xs[col - 1]) + " " + std::to_string(ys[row - 1]) +
                            " " + std::to_string(w) + " " + std::to_string(h) + "\">" + BookDrawing() + "</svg>";
    return RasteriseSvg(svg, w, h);
}

Image Paper(int size) { return Draw(size, size, "<rect width=\"100%\" height=\"100%\" fill=" + Quote(kPage) + "/>"); }

// The pocket's rim around its body corner at the origin; tiles are windows on it.
std::string PocketDrawing()
{
    const std::string rim = "<rect x=\"-400\" y=\"-400\" width=\"442\" height=\"442\" rx=\"30\" fill=" + Quote(kNavy) + " fill-opacity=\"0.85\"/>"
        "<rect x=\"-400\" y=\"-400\" width=\"440\" height=\"440\" rx=\"28\" fill=" + Quote(kLightTeal) + "/>"
        "<rect x=\"-400\" y=\"-400\" width=\"436\" height=\"436\" rx=\"26\" fill=\"#7ACFD4\"/>"
        "<rect x=\"-400\" y=\"-400\" width=\"410\" height=\"410\" rx=\"12\" fill=\"#9ED8DA\"/>"
        "<rect x=\"-400\" y=\"-400\" width=\"414\" height=\"414\" rx=\"14\" fill=\"none\" stroke=" + Quote(kPage) +
        " stroke-width=\"2\" stroke-dasharray=\"8 8\"/>";
    return rim;
}

Image PocketTile(int x, int y, int w, int h)
{
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
                            std::to_string(h) + "\" viewBox=\"" + std::to_string(x) + " " + std::to_string(y) + " " +
                            std::to_string(w) + " " + std::to_string(h) + "\">" + PocketDrawing() + "</svg>";
    return RasteriseSvg(svg, w, h);
}

Image PocketFabric()
{
    std::string lines;
    for (int x = -128; x <= 128; x += 8)
        lines += "<path d=\"M" + std::to_string(x) + " 0 L" + std::to_string(x + 128) + " 128\" stroke=\"#FFFFFF\" stroke-opacity=\"0.22\" stroke-width=\"2\"/>";
    return Draw(128, 128, "<rect width=\"128\" height=\"128\" fill=\"#9ED8DA\"/>" + lines);
}

// --- effects ---------------------------------------------------------------

std::string Glow(double c, double r, double opacity)
{
    return "<defs><radialGradient id=\"g\"><stop offset=\"0\" stop-color=\"#FFFFFF\" stop-opacity=\"" + Num(opacity) +
           "\"/><stop offset=\"1\" stop-color=\"#FFFFFF\" stop-opacity=\"0\"/></radialGradient></defs><circle cx=\"" + Num(c) +
           "\" cy=\"" + Num(c) + "\" r=\"" + Num(r) + "\" fill=\"url(#g)\"/>";
}

Image Snowflake()
{
    std::string arms;
    for (int i = 0; i < 6; ++i)
        arms += "<g transform=\"rotate(" + std::to_string(i * 60) + " 32 32)\"><path d=\"M32 32 V8 M32 16 L26 11 M32 16 L38 11\" stroke=\"#FFFFFF\" stroke-width=\"3\" stroke-linecap=\"round\" fill=\"none\"/></g>";
    return Draw(64, 64, Glow(32, 30, 0.7) + arms);
}

Image Sparkle(int size, const std::string& tint)
{
    const double c = size / 2.0, r = size * 0.45, n = size * 0.08;
    const std::string d = "M" + Num(c) + " " + Num(c - r) + " Q" + Num(c + n) + " " + Num(c - n) + " " + Num(c + r) + " " + Num(c) +
                          " Q" + Num(c + n) + " " + Num(c + n) + " " + Num(c) + " " + Num(c + r) + " Q" + Num(c - n) + " " +
                          Num(c + n) + " " + Num(c - r) + " " + Num(c) + " Q" + Num(c - n) + " " + Num(c - n) + " " + Num(c) +
                          " " + Num(c - r) + " Z";
    return Draw(size, size, Glow(c, c, 0.55) + "<path d=\"" + d + "\" fill=" + Quote(tint) + "/>");
}

Image WhiteStar(int size)
{
    const double s = size * 0.8;
    return Draw(size, size, Glow(size / 2.0, size / 2.0, 0.5) + Icon("star", (size - s) / 2, (size - s) / 2, s, "#FFFFFF", "#FFFFFF"));
}

Image BonusLettering()
{
    // Letters as strokes so the picture does not depend on installed fonts.
    const std::string word = "M12 14 V50 M12 38 A10 10 0 1 0 32 38 A10 10 0 1 0 12 38 "
                             "M42 38 A10 10 0 1 0 62 38 A10 10 0 1 0 42 38 "
                             "M68 50 V28 M68 36 Q68 28 76 28 Q84 28 84 36 V50 "
                             "M94 28 V42 Q94 50 102 50 Q110 50 110 42 V28 M110 42 V50 "
                             "M128 30 Q120 26 117 31 Q115 37 122 39 Q130 41 128 47 Q124 53 116 48";
    const std::string g = "<g transform=\"translate(4 2) scale(0.92)\">";
    return Draw(128, 64, g + "<path d=\"" + word + "\" fill=\"none\" stroke=" + Quote(kNavy) + " stroke-width=\"9\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>"
                             "<path d=\"" + word + "\" fill=\"none\" stroke=" + Quote(kGold) + " stroke-width=\"5\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/></g>");
}

// --- trophies --------------------------------------------------------------

Image Trophy(const std::string& icon, int grade, int grades)
{
    static const char* rings[] = {"#C98A4B", "#B8C2CC", kGold};
    const int tier = grades <= 1 ? 2 : (grade - 1) * 3 / grades;
    std::string pips;
    for (int i = 0; i < grade && grades > 1; ++i) {
        const double x = 32 + (i - (grade - 1) / 2.0) * 8;
        pips += "<circle cx=\"" + Num(x) + "\" cy=\"57\" r=\"3.2\" fill=" + Quote(kGold) + " stroke=" + Quote(kNavy) + " stroke-width=\"1.2\"/>";
    }
    return Draw(64, 64, "<circle cx=\"32\" cy=\"30\" r=\"27\" fill=" + Quote(rings[tier]) + " stroke=" + Quote(kNavy) +
                             " stroke-width=\"2\"/><circle cx=\"32\" cy=\"30\" r=\"20\" fill=" + Quote(kTeal) + " stroke=" +
                             Quote(kNavy) + " stroke-opacity=\"0.6\" stroke-width=\"1.5\"/>" + Icon(icon, 16, 14, 32) + pips);
}

// --- the list ---------------------------------------------------------------

struct Art {
    std::string pack, name;
    std::function<Image()> make;
};

std::vector<Art> MenuArt(const std::string& art)
{
    return {
        {"menu", "up_panel.png", [] { return TopPlaque(640, 64); }},
        {"menu", "menu_panel.png", [] { return Draw(720, 112, Raised(2, 8, 716, 102, 16, CreamFace(), "p") + "<rect x=\"14\" y=\"8\" width=\"692\" height=\"6\" fill=" + Quote(kTeal) + " fill-opacity=\"0.6\"/>"); }},
        {"menu", "top_button.png", [] { return Button(84, "podium"); }},
        {"menu", "trophy_button.png", [] { return Button(84, "cup"); }},
        {"menu", "compleate_button.png", [] { return Button(84, "medal"); }},
        {"menu", "play_button.png", [] { return ButtonStrip(ButtonFace(112, GreenFace(), "play", 0.58)); }},
        {"menu", "cut_button.png", [] { return Button(84, "scissors"); }},
        {"menu", "exit_button.png", [] { return Button(84, "door"); }},
        {"menu", "settings_button.png", [] { return Button(84, "gear"); }},
        {"menu", "Border.png", [] { return Draw(64, 256, "<rect x=\"0\" width=\"32\" height=\"256\" fill=" + Quote(kNavy) + " fill-opacity=\"0.75\"/><rect x=\"2\" width=\"28\" height=\"256\" fill=" + Quote(kTeal) + "/><rect x=\"6\" width=\"20\" height=\"256\" fill=" + Quote(kLightTeal) + "/><rect x=\"15\" width=\"2\" height=\"256\" fill=" + Quote(kGold) + "/>"); }},
        {"menu", "left_corner.png", [art] { return FromFile(art, "menu/left_corner.svg", 320, 320); }},
        {"menu", "right_corner.png", [art] { return FromFile(art, "menu/right_corner.svg", 320, 320); }},
        {"menu", "white_plain.png", [] { return Draw(32, 32, "<rect width=\"32\" height=\"32\" fill=\"#FFFFFF\"/>"); }},
        // Users show only a strip of about 10 px beside what lies on it (the book's
        // chosen photo, the pocket), so the dark reaches close to the edges.
        {"menu", "QSadow.png", [] { return Draw(64, 64, "<defs><filter id=\"b\" x=\"-1\" y=\"-1\" width=\"3\" height=\"3\"><feGaussianBlur stdDeviation=\"1.8\"/></filter></defs><rect x=\"4\" y=\"4\" width=\"56\" height=\"56\" fill=\"#1B2A4A\" fill-opacity=\"0.8\" filter=\"url(#b)\"/>"); }},
        {"menu", "button_trash.png", [] { return Button(48, "trash", RedFace()); }},
        {"menu", "button_right.png", [] { return Button(64, "right"); }},
        {"menu", "button_left.png", [] { return Button(64, "left"); }},
        {"menu", "lenolium.jpg", [] { return Linoleum(); }},
        {"menu", "Cursor.png", [art] { return FromFile(art, "menu/Cursor.svg", 32, 48); }},
        {"menu", "complit_rotation.png", [] { return Draw(48, 48, Icon("rotate", 2, 2, 44, kLightTeal)); }},
        {"menu", "complit_no_rotation.png", [] { return Draw(48, 48, Icon("norotate", 2, 2, 44, kLightTeal)); }},
        {"menu", "change_player.png", [] { return Draw(248, 64, Raised(2, 2, 244, 60, 12, CreamFace(), "t") + RoundRect(8, 8, 64, 48, 8, "fill=" + Quote(kLightTeal)) + Icon("person", 14, 8, 50)); }},
    };
}

std::vector<Art> BookArt()
{
    std::vector<Art> art;
    for (int row = 1; row <= 3; ++row)
        for (int col = 1; col <= 5; ++col) {
            const std::string name = std::to_string(col) + "-" + std::to_string(row) + ".png";
            if (row == 2 && (col == 2 || col == 4))
                art.push_back({"book", name, [] { return Paper(256); }});
            else
                art.push_back({"book", name, [col, row] { return BookTile(col, row); }});
        }
    art.push_back({"book", "gallery_button.png", [] { return GalleryTab(144, 64); }});
    return art;
}

std::vector<Art> GuiArt(const std::string& art)
{
    return {
        {"gui", "button_ok.png", [] { return Button(56, "tick", GreenFace()); }},
        {"gui", "button_replay.png", [] { return Button(56, "replay"); }},
        {"gui", "button_cancel.png", [] { return Button(56, "cross", RedFace()); }},
        {"gui", "button_flat.png", [] { return FlatButton(240, 56); }},
        {"gui", "slider_right.png", [] { return Button(40, "plus"); }},
        {"gui", "slider_left.png", [] { return Button(40, "minus"); }},
        {"gui", "slider_3.png", [] { return Slider(40); }},
        {"gui", "checkbox_button.png", [] { return CheckBox(40, CreamFace()); }},
        {"gui", "window_mini.png", [] { return Window(720, 400); }},
        {"gui", "window_standart.png", [] { return Window(840, 640); }},
        {"gui", "trofi_fon.png", [] { return Draw(400, 120, Banner(400, 120) + Icon("cup", 20, 48, 56) + Icon("cup", 324, 48, 56)); }},
        {"gui", "zoom.png", [] { return Draw(96, 96, Icon("magnifier", 4, 4, 88)); }},
        // The board puts this picture's centre 55 px right of its own, and
        // its heading on its own centre: the banner fills the left 400 px.
        {"gui", "liderboard_fon.png", [] { return Draw(510, 112, Banner(400, 112) + Laurel(70, 60, 34, false) + Laurel(330, 60, 34, true)); }},
        {"gui", "liderboard_tablica.png", [] { return LeaderRow(); }},
        {"gui", "under_table.png", [] { return Draw(616, 68, RoundRect(1, 1, 614, 66, 14, "fill=" + Quote(kGold) + " stroke=\"#E8B400\" stroke-width=\"2\"")); }},
        {"gui", "players_fon.png", [] { return Draw(400, 120, Banner(400, 120) + Icon("people", 18, 52, 60)); }},
        {"gui", "players_stroke.png", [] { return Draw(420, 70, RoundRect(2, 4, 416, 62, 10, "fill=" + Quote(kLightTeal) + " fill-opacity=\"0.45\" stroke=" + Quote(kTeal) + " stroke-opacity=\"0.7\" stroke-width=\"2\"")); }},
        {"gui", "Names_back.jpg", [] { return LinedPaper(420, 70); }},
        {"gui", "edit_name_box.png", [] { return Field(400, 61); }},
        {"gui", "violin.png", [art] { return FromFile(art, "gui/violin.svg", 64, 88); }},
        {"gui", "gear.png", [] { return Draw(96, 96, Icon("gear", 4, 4, 88, kLightTeal)); }},
        {"gui", "fortepiano.png", [art] { return FromFile(art, "gui/fortepiano.svg", 80, 80); }},
        {"gui", "score_fon.png", [] { return Draw(80, 56, Icon("medal", 12, 0, 56)); }},
        {"gui", "select_fon.png", [] { return Draw(320, 240, Icon("monitor", 30, 10, 260)); }},
        {"gui", "check_rotate.png", [] { return CheckBox(40, LightTealFace()); }},
        {"gui", "ExitQ.png", [] { return Draw(160, 160, Icon("door", 8, 20, 120) + Icon("question", 84, 6, 72, kGold)); }},
        {"gui", "window_save_fon.png", [] { return Draw(160, 160, Icon("disk", 12, 12, 136)); }},
        {"gui", "window_standart_2_2.png", [] { return Felt(128); }},
        {"gui", "rotation_text.png", [] { return Draw(350, 96, Raised(2, 2, 346, 92, 10, CreamFace(), "r") + RoundRect(8, 6, 334, 26, 6, "fill=" + Quote(kPage)) + Icon("rotate", 147, 36, 56, kLightTeal)); }},
        {"gui", "complit_tablica.png", [] { return ResultsBoard(); }},
        {"gui", "avtor_fon.png", [art] { return FromFile(art, "gui/avtor_fon.svg", 360, 440); }},
        {"gui", "windows_FAQ_fon1.png", [art] { return FromFile(art, "gui/windows_FAQ_fon1.svg", 160, 160); }},
        {"gui", "windows_FAQ_fon2.png", [] { return Draw(160, 160, Icon("mouse_right", 10, 20, 120) + Icon("rotate", 96, 8, 56, kLightTeal)); }},
        {"gui", "windows_FAQ_fon3.png", [] { return Draw(160, 160, Icon("mouse_left", 0, 30, 110) + Icon("piece", 96, 10, 52, kLightTeal) + "<path d=\"M70 100 Q110 100 118 70\" fill=\"none\" stroke=" + Quote(kNavy) + " stroke-width=\"4\" stroke-dasharray=\"8 6\" stroke-linecap=\"round\"/>"); }},
    };
}

std::vector<Art> LevelArt()
{
    return {
        {"level", "score_panel.png", [] { return TopPlaque(480, 64); }},
        {"level", "PlayPanel.png", [] { return Tray(800, 128); }},
        {"level", "exit_button.png", [] { return Button(88, "door", RedFace()); }},
        {"level", "button_ghost.png", [] { return Button(88, "ghost"); }},
        {"level", "button_hint.png", [] { return Button(88, "bulb"); }},
        {"level", "button_image.png", [] { return Button(88, "picture"); }},
        {"level", "button_sort.png", [] { return Button(88, "sort"); }},
        {"level", "button_magnifier.png", [] { return Button(88, "magnifier"); }},
        {"level", "button_border.png", [] { return Button(88, "border"); }},
        {"level", "settings_button.png", [] { return Button(88, "gear"); }},
        {"level", "x1_button.png", [] { return ButtonStrip(ButtonFace(32, TealFace(), "x1", 0.8)); }},
        {"level", "x2_button.png", [] { return ButtonStrip(ButtonFace(32, TealFace(), "x2", 0.8)); }},
        {"level", "x3_button.png", [] { return ButtonStrip(ButtonFace(32, TealFace(), "x3", 0.8)); }},
        {"level", "close_button.png", [] { return ButtonStrip(ButtonFace(32, RedFace(), "cross", 0.8)); }},
    };
}

std::vector<Art> OtherArt()
{
    std::vector<Art> art = {
        {"pocket", "button_pocket.png", [] { return Button(64, "pocket"); }},
        {"pocket", "pocket2-1.png", [] { return PocketTile(0, -300, 64, 128); }},
        {"pocket", "pocket1-2.png", [] { return PocketTile(-300, 0, 128, 64); }},
        {"pocket", "pocket1-1.png", [] { return PocketFabric(); }},
        {"pocket", "pocket2-2.png", [] { return PocketTile(0, 0, 64, 64); }},
        {"effects", "1trackbar_but.png", [] { return Snowflake(); }},
        {"effects", "cursor_stars1.png", [] { return WhiteStar(128); }},
        {"effects", "bonus.png", [] { return BonusLettering(); }},
        {"effects", "ice_piece.png", [] { return Sparkle(64, "#F2FBFF"); }},
        {"loading", "loadwin.png", [] { return Card(480, 320, Icon("piece", 170, 40, 140, kLightTeal) + RoundRect(140, 264, 180, 48, 10, "fill=" + Quote(kNavy) + " fill-opacity=\"0.85\"")); }},
    };
    struct Kind {
        const char* file;
        const char* icon;
        int grades;
    };
    static const Kind kinds[] = {{"trofi_sobiratel", "piece", 5}, {"trofi_master", "cup", 3}, {"trofi_terpenie", "hourglass", 4},
                                 {"trofi_meditaciya", "moon", 4}, {"trofi_nepostoyanstvo", "shuffle", 4}, {"trofi_mudrec", "bolt", 6}};
    for (const Kind& k : kinds)
        for (int g = 1; g <= k.grades; ++g)
            art.push_back({"trofei", k.file + std::to_string(g) + ".png", [k, g] { return Trophy(k.icon, g, k.grades); }});
    art.push_back({"trofei", "trofi_povelitel.png", [] { return Trophy("crown", 1, 1); }});
    return art;
}

bool IsJpeg(const std::string& name) { return name.size() > 4 && name.compare(name.size() - 4, 4, ".jpg") == 0; }

} // namespace

void BakeArt(BakeOutput& out, const std::string& assetsDir)
{
    std::vector<Art> art;
    for (auto part : {MenuArt(assetsDir), BookArt(), GuiArt(assetsDir), LevelArt(), OtherArt()})
        art.insert(art.end(), part.begin(), part.end());
    for (const Art& a : art) {
        const Image img = a.make();
        out.AddToPack(a.pack, a.name, IsJpeg(a.name) ? EncodeJpeg(img) : EncodePng(img));
    }
    // Safety copies where a pack may or may not be current when the game loads them.
    const auto copy = [&out](const char* from, const char* to, const char* name) { out.AddToPack(to, name, out.packs[from][name]); };
    copy("book", "menu", "gallery_button.png");
    copy("menu", "gui", "white_plain.png");
    copy("menu", "gui", "QSadow.png");
    copy("gui", "trofei", "trofi_fon.png");
    copy("gui", "trofei", "zoom.png");
}

} // namespace BAKE
