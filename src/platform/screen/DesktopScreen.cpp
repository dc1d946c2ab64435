/*
 * Takes in a size and density report as a whole: both checks come before the first assignment, so
 * a rejected report leaves the previous values in place.
 */
#include "platform/screen/DesktopScreen.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace Quorlan::Tapstride::Platform {

void DesktopScreen::Report(int newWidth, int newHeight, float newDpi) {
    if (newWidth <= 0 || newHeight <= 0) {
        throw std::invalid_argument("screen size must be positive, got " + std::to_string(newWidth) + "x" +
                                    std::to_string(newHeight));
    }
    // Zero passes, as it stands for an unknown density; infinity passes the first test and is
    // caught by the second.
    if (!(newDpi >= 0.0f) || !std::isfinite(newDpi)) {
        throw std::invalid_argument("screen density must be a finite number of at least 0");
    }
    width = newWidth;
    height = newHeight;
    dpi = newDpi;
}

} // namespace Quorlan::Tapstride::Platform
