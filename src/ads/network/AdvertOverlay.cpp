/*
 * Mirrors the advertising network's state onto the screen by polling it each frame. Update first
 * checks that its facade is the registered one, then sets the banner strip, then lets ShowCard
 * fill the full-screen card. Input goes the other way through the close button, which only tells
 * the network to close; the card disappears when a later poll finds nothing showing.
 */
#include "ads/network/AdvertOverlay.h"

#include <cmath>

#include "ads/AdsManagement.h"
#include "ads/BannerPosition.h"
#include "ads/network/AdsManagement.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/Services.h"
#include "platform/ads/IAdNetwork.h"

namespace Quorlan::Tapstride::Ads::Network {

namespace {

Platform::IAdNetwork& AdNetwork() {
    return Platform::Services::Current().AdNetwork();
}

// Rounds up, so 4.2 reads "5 s" and 0.3 still reads "1 s": the countdown does not show 0 while
// time remains.
std::string Seconds(double seconds) {
    return std::to_string(static_cast<int>(std::ceil(seconds))) + " s";
}

} // namespace

void AdvertOverlay::Awake() {
    if (CloseButton != nullptr) closeListener = CloseButton->onClick.AddListener([] { AdNetwork().Close(); });
}

void AdvertOverlay::OnDestroy() {
    if (CloseButton != nullptr) CloseButton->onClick.RemoveListener(closeListener);
}

bool AdvertOverlay::Serving() const {
    const auto* facade = GetComponent<AdsManagement>();
    // The cast matters: the facade has two bases, so its interface part must be what is compared
    // with the registered instance.
    return facade != nullptr && &Ads::AdsManagement::Instance() == static_cast<const IAdsManagement*>(facade);
}

void AdvertOverlay::SetText(Engine::Text* text, const std::string& value) {
    // Writes only on a difference, as this runs every frame with mostly unchanged text.
    if (text != nullptr && text->text() != value) text->text(value);
}

void AdvertOverlay::Update() {
    const bool serving = Serving();
    const bool banner = serving && AdNetwork().BannerShown();
    if (Banner != nullptr) {
        if (Banner->activeSelf() != banner) Banner->SetActive(banner);
        if (banner) {
            Engine::RectTransform& strip = Banner->rectTransform();
            const float height = static_cast<float>(BannerPosition::GetHeight());
            if (strip.sizeDelta().y != height) strip.sizeDelta({strip.sizeDelta().x, height});
        }
    }
    ShowCard();
}

void AdvertOverlay::ShowCard() {
    Platform::ShowingAd showing;
    bool shown = false;
    if (Serving()) {
        if (auto onScreen = AdNetwork().Showing()) {
            showing = *onScreen;
            shown = true;
        }
    }
    if (Overlay != nullptr && Overlay->activeSelf() != shown) Overlay->SetActive(shown);
    if (!shown) return;

    const bool rewarded = showing.format == Platform::AdFormat::Rewarded;
    const bool playing = showing.secondsLeft > 0;
    SetText(Heading, rewarded ? "Rewarded advert" : "Advert");
    if (rewarded)
        SetText(Message, playing ? "Watch to the end to earn your reward" : "Reward earned!");
    else
        SetText(Message, "A word from our sponsors");
    if (playing)
        SetText(Countdown, (rewarded ? "Reward in " : "Close in ") + Seconds(showing.secondsLeft));
    else
        SetText(Countdown, "");
    if (CloseButton != nullptr && CloseButton->gameObject().activeSelf() != showing.canClose)
        CloseButton->gameObject().SetActive(showing.canClose);
    // A rewarded advert with 4.2 seconds left shows "Reward in 5 s" and "Skip"; at 0 the countdown
    // is empty and the label is "Collect". Whether the button is visible follows canClose alone,
    // not the time left.
    SetText(CloseLabel, rewarded && playing ? "Skip" : (rewarded ? "Collect" : "Close"));
}

} // namespace Quorlan::Tapstride::Ads::Network
