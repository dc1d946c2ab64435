#pragma once

namespace Quorlan::Tapstride::Platform {
class IScreen;
}

namespace Quorlan::Tapstride::Ads {

/// The height of the network's adaptive full-width banner on a screen: 32, 50 or 90 density-independent
/// pixels as the screen is short, middling or tall, at the screen's whole density scale (dpi / 160, halves
/// to even).
namespace BannerHeight {

/// The whole density scale `b`.
[[nodiscard]] int Scale(float dpi);
/// Density-independent height `a` for a screen `height` pixels high at scale `b`.
[[nodiscard]] int Units(int height, int scale);
/// `a` × `b`: the banner's height in screen pixels.
[[nodiscard]] int Pixels(int height, float dpi);
[[nodiscard]] int Pixels(const Platform::IScreen& screen);

} // namespace BannerHeight
} // namespace Quorlan::Tapstride::Ads
