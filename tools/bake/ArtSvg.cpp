#include "tools/bake/ArtSvg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <numbers>
#include <stdexcept>

namespace BAKE::ART {

std::string Num(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.')
        s.pop_back();
    return s == "-0" ? "0" : s;
}

std::string Svg(int w, int h, const std::string& body)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
           std::to_string(h) + "\" viewBox=\"0 0 " + std::to_string(w) + " " + std::to_string(h) + "\">" +
           body + "</svg>";
}

double Radius(double w, double h) { return std::min(16.0, std::round(std::min(w, h) * 0.1)); }

std::string RoundRect(double x, double y, double w, double h, double r, const std::string& attrs)
{
    return "<rect x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" width=\"" + Num(w) + "\" height=\"" + Num(h) +
           "\" rx=\"" + Num(r) + "\" " + attrs + "/>";
}

Face TealFace() { return {kLightTeal, kTeal}; }
Face LightTealFace() { return {"#A9E2E4", kLightTeal}; }
Face GreenFace() { return {"#86C982", kGreen}; }
Face RedFace() { return {"#E4866F", kRed}; }
Face CreamFace() { return {kPage, "#EADFC0"}; }
Face GoldFace() { return {"#FFE27A", "#E8B400"}; }

std::string Raised(double x, double y, double w, double h, double r, const Face& face, const std::string& id)
{
    const std::string grad = "<defs><linearGradient id=\"" + id +
                             "\" x1=\"0\" y1=\"0\" x2=\"0.35\" y2=\"1\"><stop offset=\"0\" stop-color=\"" + face.top +
                             "\"/><stop offset=\"1\" stop-color=\"" + face.bottom + "\"/></linearGradient></defs>";
    return grad + RoundRect(x + 1, y + 1, w - 1, h - 1, r, "fill=\"" + std::string(kNavy) + "\" fill-opacity=\"0.45\"") +
           RoundRect(x, y, w - 1, h - 1, r, "fill=\"#FFFFFF\" fill-opacity=\"0.7\"") +
           RoundRect(x + 1.5, y + 1.5, w - 3, h - 3, std::max(0.0, r - 1.5), "fill=\"url(#" + id + ")\"") +
           RoundRect(x, y, w, h, r, "fill=\"none\" stroke=\"" + std::string(kNavy) + "\" stroke-opacity=\"0.6\" stroke-width=\"2\"");
}

namespace {

struct Pen {
    std::string fill, ink;
    double sw; // outline width in grid units
    std::string Outline() const
    {
        return "stroke=\"" + ink + "\" stroke-width=\"" + Num(sw) + "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
    }
    std::string Body(const std::string& colour) const { return "fill=\"" + colour + "\" " + Outline(); }
    std::string Body() const { return Body(fill); }
    // A thick line drawn as an outlined band, so it reads on any face.
    std::string Band(const std::string& d, double width) const
    {
        return "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + ink + "\" stroke-width=\"" + Num(width + 2 * sw) +
               "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/><path d=\"" + d + "\" fill=\"none\" stroke=\"" +
               fill + "\" stroke-width=\"" + Num(width) + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
    }
};

std::string P(const std::string& d, const std::string& attrs) { return "<path d=\"" + d + "\" " + attrs + "/>"; }
std::string C(double cx, double cy, double r, const std::string& attrs)
{
    return "<circle cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) + "\" r=\"" + Num(r) + "\" " + attrs + "/>";
}

std::string StarPath(double cx, double cy, double outer, double inner, int points)
{
    std::string d;
    for (int i = 0; i < points * 2; ++i) {
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / points;
        const double r = i % 2 ? inner : outer;
        d += (i ? " L" : "M") + Num(cx + r * std::cos(a)) + " " + Num(cy + r * std::sin(a));
    }
    return d + " Z";
}

std::string GearPath(double cx, double cy, double outer, double inner, int teeth)
{
    std::string d;
    const double step = 2 * std::numbers::pi / teeth;
    for (int i = 0; i < teeth; ++i) {
        const double a = i * step;
        const double pts[4][2] = {{a - step * 0.32, inner}, {a - step * 0.18, outer}, {a + step * 0.18, outer},
                                  {a + step * 0.32, inner}};
        for (int k = 0; k < 4; ++k)
            d += (i || k ? " L" : "M") + Num(cx + pts[k][1] * std::cos(pts[k][0])) + " " +
                 Num(cy + pts[k][1] * std::sin(pts[k][0]));
    }
    return d + " Z";
}

const char* kDigit[] = {"", "M40 28 L50 20 V80", "M30 32 Q32 20 44 20 Q58 20 58 33 Q58 46 30 80 H60",
                        "M30 22 H58 L42 44 Q60 44 60 62 Q60 80 42 80 Q32 80 28 74"};

std::string Times(const Pen& p, int n)
{
    return "<g transform=\"translate(-14 0)\">" + p.Band(kDigit[n], 10) + "</g>" + p.Band("M58 54 L80 76 M80 54 L58 76", 8);
}

std::string Mouse(const Pen& p, bool right)
{
    const std::string half = right ? "M50 14 Q72 14 72 36 V42 H50 Z" : "M50 14 Q28 14 28 36 V42 H50 Z";
    return RoundRect(28, 14, 44, 72, 22, p.Body()) + P(half, p.Body(kGold)) + P("M50 14 V42 M28 42 H72", p.Outline());
}

// A piece with an arrow turning round it.
std::string Turning(const Pen& p)
{
    return p.Band("M17 69 A38 38 0 1 1 83 69", 8) + P("M76 82 L94 74 L72 62 Z", p.Body(p.fill)) +
           P("M32 40 H44 A7 7 0 1 1 56 40 H68 V74 H32 Z", p.Body(kGold));
}

using IconFn = std::function<std::string(const Pen&)>;

const std::map<std::string, IconFn>& Icons()
{
    static const std::map<std::string, IconFn> icons = {
        {"play", [](const Pen& p) { return P("M32 16 L84 50 L32 84 Z", p.Body()); }},
        {"cup", [](const Pen& p) {
             return P("M28 24 H14 C14 44 26 48 32 48 M72 24 H86 C86 44 74 48 68 48", "fill=\"none\" " + p.Outline()) +
                    RoundRect(44, 60, 12, 18, 2, p.Body(kGold)) + RoundRect(30, 76, 40, 12, 3, p.Body()) +
                    P("M26 12 H74 V34 C74 56 62 64 50 64 C38 64 26 56 26 34 Z", p.Body(kGold));
         }},
        {"podium", [](const Pen& p) {
             return RoundRect(8, 48, 28, 40, 2, p.Body()) + RoundRect(64, 58, 28, 30, 2, p.Body()) +
                    RoundRect(36, 32, 28, 56, 2, p.Body(kGold)) + P(StarPath(50, 16, 12, 5, 5), p.Body(kGold));
         }},
        {"medal", [](const Pen& p) {
             return P("M34 54 L24 90 L38 84 L46 94 L52 62 Z M66 54 L76 90 L62 84 L54 94 L48 62 Z", p.Body(kRed)) +
                    C(50, 40, 28, p.Body(kGold)) + P(StarPath(50, 40, 16, 7, 5), p.Body());
         }},
        {"scissors", [](const Pen& p) {
             return P("M38 66 L70 10 L76 16 L48 70 Z", p.Body()) + P("M62 66 L30 10 L24 16 L52 70 Z", p.Body()) +
                    C(32, 76, 13, "fill=\"none\" stroke=\"" + p.ink + "\" stroke-width=\"" + Num(p.sw * 3) + "\"") +
                    C(68, 76, 13, "fill=\"none\" stroke=\"" + p.ink + "\" stroke-width=\"" + Num(p.sw * 3) + "\"") +
                    C(50, 46, 4, "fill=\"" + p.ink + "\"");
         }},
        {"door", [](const Pen& p) {
             return RoundRect(28, 10, 44, 82, 2, p.Body(p.ink)) + P("M28 10 L62 18 L62 98 L28 92 Z", p.Body()) +
                    C(54, 56, 4, "fill=\"" + p.ink + "\"");
         }},
        {"gear", [](const Pen& p) { return P(GearPath(50, 50, 44, 32, 8), p.Body()) + C(50, 50, 13, p.Body(kGold)); }},
        {"trash", [](const Pen& p) {
             return P("M28 30 H72 L66 90 H34 Z", p.Body()) + RoundRect(40, 8, 20, 12, 3, p.Body()) +
                    RoundRect(18, 18, 64, 12, 4, p.Body()) + P("M42 42 V78 M50 42 V78 M58 42 V78", p.Outline());
         }},
        {"right", [](const Pen& p) { return P("M14 38 H50 V16 L88 50 L50 84 V62 H14 Z", p.Body()); }},
        {"left", [](const Pen& p) { return P("M86 38 H50 V16 L12 50 L50 84 V62 H86 Z", p.Body()); }},
        {"tick", [](const Pen& p) { return p.Band("M20 52 L42 74 L82 28", 14); }},
        {"cross", [](const Pen& p) { return p.Band("M26 26 L74 74 M74 26 L26 74", 14); }},
        {"plus", [](const Pen& p) { return p.Band("M50 20 V80 M20 50 H80", 16); }},
        {"minus", [](const Pen& p) { return p.Band("M20 50 H80", 16); }},
        {"ghost", [](const Pen& p) {
             return RoundRect(10, 18, 80, 64, 6, "fill=\"" + p.fill + "\" fill-opacity=\"0.5\" stroke=\"" + p.ink +
                                                     "\" stroke-width=\"" + Num(p.sw) + "\" stroke-dasharray=\"" +
                                                     Num(p.sw * 2) + " " + Num(p.sw * 1.5) + "\"") +
                    P("M16 76 L40 46 L56 64 L66 54 L84 76 Z", "fill=\"" + p.ink + "\" fill-opacity=\"0.35\"") +
                    C(30, 36, 7, "fill=\"" + p.ink + "\" fill-opacity=\"0.35\"");
         }},
        {"bulb", [](const Pen& p) {
             return P("M50 4 V12 M18 18 L24 24 M82 18 L76 24 M6 48 H14 M86 48 H94", p.Outline()) +
                    RoundRect(38, 64, 24, 24, 5, p.Body()) + P("M38 74 H62", p.Outline()) +
                    P("M50 16 C30 16 22 32 24 44 C26 56 36 60 38 68 H62 C64 60 74 56 76 44 C78 32 70 16 50 16 Z", p.Body(kGold));
         }},
        {"picture", [](const Pen& p) {
             return RoundRect(10, 18, 80, 64, 6, p.Body()) + C(32, 38, 8, p.Body(kGold)) +
                    P("M16 76 L40 46 L56 64 L66 54 L84 76 Z", p.Body(kGreen));
         }},
        {"sort", [](const Pen& p) {
             return RoundRect(8, 8, 30, 30, 5, p.Body()) + RoundRect(62, 8, 30, 30, 5, p.Body(kGold)) +
                    RoundRect(8, 62, 30, 30, 5, p.Body(kGold)) + RoundRect(62, 62, 30, 30, 5, p.Body()) +
                    C(50, 50, 7, "fill=\"" + p.ink + "\"");
         }},
        {"magnifier", [](const Pen& p) {
             return p.Band("M64 64 L86 86", 12) + C(42, 42, 28, p.Body("#DDF3F4")) +
                    P("M28 36 Q32 26 42 24", "fill=\"none\" stroke=\"#FFFFFF\" stroke-width=\"" + Num(p.sw * 1.5) +
                                               "\" stroke-linecap=\"round\"");
         }},
        {"border", [](const Pen& p) {
             return p.Band("M18 18 H82 V82 H18 Z", 14) + P("M46 11 V25 M75 46 H89 M54 75 V89 M11 54 H25", p.Outline());
         }},
        {"pocket", [](const Pen& p) {
             return P("M16 26 H84 L78 84 Q50 96 22 84 Z", p.Body()) + P("M16 26 H84 L50 56 Z", p.Body(kGold)) +
                    P("M26 70 Q50 80 74 70", "fill=\"none\" stroke=\"" + p.ink + "\" stroke-width=\"" + Num(p.sw * 0.7) +
                                                 "\" stroke-dasharray=\"" + Num(p.sw * 1.5) + " " + Num(p.sw) + "\"");
         }},
        {"x1", [](const Pen& p) { return Times(p, 1); }},
        {"x2", [](const Pen& p) { return Times(p, 2); }},
        {"x3", [](const Pen& p) { return Times(p, 3); }},
        {"person", [](const Pen& p) {
             return P("M18 90 Q18 56 50 56 Q82 56 82 90 Z", p.Body()) + C(50, 32, 18, p.Body());
         }},
        {"people", [](const Pen& p) {
             return P("M4 86 Q4 60 28 60 Q52 60 52 86 Z", p.Body()) + C(28, 40, 14, p.Body()) +
                    P("M40 90 Q40 58 68 58 Q96 58 96 90 Z", p.Body(kGold)) + C(68, 36, 16, p.Body(kGold));
         }},
        {"star", [](const Pen& p) { return P(StarPath(50, 52, 44, 19, 5), p.Body()); }},
        {"crown", [](const Pen& p) {
             return P("M14 72 L18 28 L36 50 L50 18 L64 50 L82 28 L86 72 Z", p.Body(kGold)) +
                    RoundRect(14, 72, 72, 14, 3, p.Body(kGold)) + C(50, 79, 4, "fill=\"" + std::string(kRed) + "\"");
         }},
        {"piece", [](const Pen& p) {
             return P("M18 30 H38 A12 12 0 1 1 62 30 H82 V46 A12 12 0 1 1 82 70 V88 H18 Z", p.Body());
         }},
        {"rotate", [](const Pen& p) { return Turning(p); }},
        {"replay", [](const Pen& p) {
             return p.Band("M78 40 A30 30 0 1 1 50 22", 10) + P("M46 6 L68 22 L46 38 Z", p.Body());
         }},
        {"norotate", [](const Pen& p) {
             return Turning(p) +
                    "<path d=\"M16 84 L84 16\" stroke=\"" + p.ink + "\" stroke-width=\"16\" stroke-linecap=\"round\"/>" +
                    "<path d=\"M16 84 L84 16\" stroke=\"" + kRed + "\" stroke-width=\"10\" stroke-linecap=\"round\"/>";
         }},
        {"hourglass", [](const Pen& p) {
             return P("M32 14 H68 Q68 40 54 50 Q68 60 68 86 H32 Q32 60 46 50 Q32 40 32 14 Z", p.Body()) +
                    P("M40 80 Q50 62 60 80 Z M42 30 H58 Q54 42 50 46 Q46 42 42 30 Z", "fill=\"" + std::string(kGold) + "\"") +
                    p.Band("M24 12 H76 M24 88 H76", 6);
         }},
        {"moon", [](const Pen& p) {
             return P("M58 10 A40 40 0 1 0 90 62 A30 30 0 1 1 58 10 Z", p.Body(kGold)) +
                    P(StarPath(72, 26, 9, 4, 4), p.Body());
         }},
        {"shuffle", [](const Pen& p) {
             return p.Band("M10 30 H30 C50 30 50 70 70 70 H76 M10 70 H30 C50 70 50 30 70 30 H76", 8) +
                    P("M74 16 L92 30 L74 44 Z M74 56 L92 70 L74 84 Z", p.Body());
         }},
        {"bolt", [](const Pen& p) { return P("M58 6 L22 56 H46 L38 94 L78 40 H54 Z", p.Body(kGold)); }},
        {"disk", [](const Pen& p) {
             return P("M14 14 H72 L86 28 V86 H14 Z", p.Body(p.ink)) + RoundRect(28, 14, 38, 24, 2, p.Body()) +
                    RoundRect(24, 50, 52, 36, 3, p.Body()) + P("M32 62 H68 M32 72 H60", p.Outline());
         }},
        {"question", [](const Pen& p) {
             return p.Band("M34 34 Q34 16 50 16 Q66 16 66 32 Q66 44 50 50 V60", 12) + C(50, 80, 9, p.Body());
         }},
        {"mouse_left", [](const Pen& p) { return Mouse(p, false); }},
        {"mouse_right", [](const Pen& p) { return Mouse(p, true); }},
        {"monitor", [](const Pen& p) {
             return P("M40 70 L36 86 H64 L60 70 Z", p.Body()) + RoundRect(8, 12, 84, 60, 6, p.Body()) +
                    RoundRect(16, 20, 68, 44, 2, p.Body(kLightTeal)) + C(40, 36, 6, "fill=\"" + std::string(kGold) + "\"") +
                    P("M16 64 L38 44 L54 58 L64 50 L84 64 Z", "fill=\"" + std::string(kGreen) + "\"");
         }},
    };
    return icons;
}

} // namespace

std::string Icon(const std::string& name, double x, double y, double size, const std::string& fill, const std::string& ink)
{
    const auto it = Icons().find(name);
    if (it == Icons().end())
        throw std::runtime_error("no icon " + name);
    const double scale = size / 100;
    const double px = std::clamp(size / 22, 1.2, 3.0);
    const Pen pen{fill, ink, px / scale};
    return "<g transform=\"translate(" + Num(x) + " " + Num(y) + ") scale(" + Num(scale) + ")\">" + it->second(pen) + "</g>";
}

std::string Wrapped(const std::string& shapes, int w, int h)
{
    std::string out;
    for (int oy = -1; oy <= 1; ++oy)
        for (int ox = -1; ox <= 1; ++ox)
            out += "<g transform=\"translate(" + std::to_string(ox * w) + " " + std::to_string(oy * h) + ")\">" + shapes + "</g>";
    return out;
}

} // namespace BAKE::ART
