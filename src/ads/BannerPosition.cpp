/*
 * Waits for a banner, then moves its element above it and removes itself; the event only raises
 * setUp, and the next Update does the move.
 */
#include "ads/BannerPosition.h"

#include <cmath>

#include "ads/AdsManagement.h"
#include "ads/BannerHeight.h"
#include "ads/IAdsManagement.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "platform/Services.h"
#include "platform/screen/IScreen.h"

namespace Tapstride = Quorlan::Tapstride;

void BannerPosition::Awake() {
    Tapstride::Ads::IAdsManagement& ads = Tapstride::Ads::AdsManagement::Instance();
    bannerShowed = ads.OnBannerAdShowed().Subscribe([this] { AdReady(); });
    // A banner already showing may have raised its event before this subscription.
    if (ads.BannerIsShowed()) setUp = true;
}

void BannerPosition::Update() {
    if (!setUp) return;
    rectTransform().anchoredPosition({0, static_cast<float>(GetHeight() + 10)});
    bannerShowed.Reset();
    Tapstride::Engine::Destroy(*this);
    setUp = false;
}

void BannerPosition::OnDestroy() {
    bannerShowed.Reset();
}

int BannerPosition::GetHeight() {
    const Tapstride::Platform::IScreen& screen = Tapstride::Platform::Services::Current().Screen();
    // 960 is the canvas's reference height: screen pixels to canvas units.
    const double height = 960.0 / screen.Height() * Tapstride::Ads::BannerHeight::Pixels(screen);
    return static_cast<int>(std::nearbyint(height));
}
