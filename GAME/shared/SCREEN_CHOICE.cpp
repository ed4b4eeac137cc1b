#include "GAME/shared/SCREEN_CHOICE.h"

#include <cmath>

#include "ST/core/JENUM.h"

namespace GAME {

JST::iPOINT DesktopScreen(JST::iPOINT desktop)
{
    // The art is drawn for screens of up to 1080 rows (a few more still
    // look right): a taller desktop shows the 1080-row screen of its own
    // shape, scaled up, rather than an interface shrunk to a fraction.
    constexpr int kTallest = 1080;
    constexpr int kStillRight = 1200;
    if (desktop.y <= kStillRight)
        return desktop;
    const double k = static_cast<double>(desktop.y) / kTallest;
    return {static_cast<int>(std::lround(desktop.x / k)), kTallest};
}

JST::iPOINT ScreenSize(int screen, JST::iPOINT desktop)
{
    switch (screen) {
    case QAL::JENUM::SCREEN_RES_DESKTOP:
        return DesktopScreen(desktop);
    case QAL::JENUM::SCREEN_RES_1024x768:
        return {1024, 768};
    case QAL::JENUM::SCREEN_RES_1440x900:
        return {1440, 900};
    case QAL::JENUM::SCREEN_RES_1920x1080:
        return {1920, 1080};
    default:
        return {0, 0};
    }
}

} // namespace GAME
