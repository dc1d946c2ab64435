/*
 * Raises its element by the banner's height and drops it back to 0 once ads are off. Start lifts
 * at once if a banner is showing, otherwise when the next one is shown. The component stays after
 * lifting, because FixedUpdate still has to notice the ad-free state and only then destroys it.
 */
#include "ads/CorrectHeight.h"

#include <cmath>

#include "ads/AdsManagement.h"
#include "ads/BannerHeight.h"
#include "ads/IAdsManagement.h"
#include "config/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "platform/Services.h"
#include "platform/screen/IScreen.h"

namespace Tapstride = Quorlan::Tapstride;

void CorrectHeight::Start() {
    Tapstride::Ads::IAdsManagement& ads = Tapstride::Ads::AdsManagement::Instance();
    if (ads.BannerIsShowed()) {
        Lift();
        return;
    }
    bannerShowed = ads.OnBannerAdShowed().Subscribe([this] { Lift(); });
}

void CorrectHeight::Lift() {
    rectTransform().anchoredPosition({0, static_cast<float>(CalculateBannerHeight())});
    bannerShowed.Reset();
}

void CorrectHeight::FixedUpdate() {
    if (!Tapstride::Ads::AdsManagement::Instance().IsAdFree()) return;
    rectTransform().anchoredPosition({0, 0});
    bannerShowed.Reset();
    Tapstride::Engine::Destroy(*this);
}

void CorrectHeight::OnDestroy() {
    bannerShowed.Reset();
}

int CorrectHeight::CalculateBannerHeight() {
    const Tapstride::Platform::IScreen& screen = Tapstride::Platform::Services::Current().Screen();
    const double referenceHeight = Tapstride::Config::Settings::Instance().getInt("screen_height");
    // With "screen_height" at 1280 and a 2560-pixel screen at 480 dpi, the banner is 90 * 3 = 270
    // pixels, giving 270 * 0.5 = 135.
    const double height = Tapstride::Ads::BannerHeight::Pixels(screen) * (referenceHeight / screen.Height());
    return static_cast<int>(std::nearbyint(height));
}
