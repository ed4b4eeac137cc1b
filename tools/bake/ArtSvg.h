#pragma once
// SVG text for the art the baker draws from templates: the palette, raised
// cards and buttons, and bold icons on a 100 x 100 grid.
#include <string>

namespace BAKE::ART {

inline constexpr const char* kNavy = "#2E4577";
inline constexpr const char* kCream = "#F7F0DC";
inline constexpr const char* kPage = "#FFFDF6";
inline constexpr const char* kTeal = "#2F8F9D";
inline constexpr const char* kLightTeal = "#5FC2C9";
inline constexpr const char* kGold = "#FFCC00";
inline constexpr const char* kGreen = "#5BA35B";
inline constexpr const char* kRed = "#C8553D";

std::string Num(double v);
std::string Svg(int w, int h, const std::string& body);
// Corner radius of a w x h shape: a tenth of the shorter side, at most 16.
double Radius(double w, double h);
std::string RoundRect(double x, double y, double w, double h, double r, const std::string& attrs);

struct Face {
    std::string top;    // lighter colour of the face gradient
    std::string bottom; // darker colour
};
Face TealFace();
Face LightTealFace();
Face GreenFace();
Face RedFace();
Face CreamFace();
Face GoldFace();

// A raised rounded shape lit from the top-left, with a navy outline.
std::string Raised(double x, double y, double w, double h, double r, const Face& face, const std::string& id);

// One of the icons by name, drawn in the box (x, y, size); ink is the
// outline colour, fill the body colour.
std::string Icon(const std::string& name, double x, double y, double size,
                 const std::string& fill = kPage, const std::string& ink = kNavy);

// Shapes drawn again shifted by one period in each direction, so that the
// picture repeats without a seam.
std::string Wrapped(const std::string& shapes, int w, int h);

} // namespace BAKE::ART
