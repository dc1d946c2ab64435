#include "ads/BannerHeight.h"

#include <cmath>

#include "platform/screen/IScreen.h"

namespace Quorlan::Tapstride::Ads::BannerHeight {

int Scale(float dpi) {
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    return static_cast<int>(std::nearbyint(static_cast<double>(dpi) / 160.0));
}

int Units(int height, int scale) {
    if (height <= scale * 400) return 32;
    if (height <= scale * 720) return 50;
    return 90;
}

int Pixels(int height, float dpi) {
    const int scale = Scale(dpi);
    return Units(height, scale) * scale;
}

int Pixels(const Platform::IScreen& screen) {
    return Pixels(screen.Height(), screen.Dpi());
}

} // namespace Quorlan::Tapstride::Ads::BannerHeight
