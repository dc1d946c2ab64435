/*
 * Turns feature requests into calls on the advert units and brings the network's news back once
 * per frame. Awake registers the component and starts a routine that creates the first two units
 * after a delay. The units post their news to the queue; running it in Update sets flags and a
 * recorded outcome, which the same Update then turns into events and a callback. BeforeAdShow
 * takes no such detour: it is raised directly while an interstitial is being shown.
 */
#include "ads/network/AdsManagement.h"

#include <exception>

#include "ads/AdsManagement.h"
#include "ads/NotAdCachedException.h"
#include "ads/RewardAdRequest.h"
#include "ads/network/BannerAds.h"
#include "ads/network/InterstitialAds.h"
#include "ads/network/NullAdsManagement.h"
#include "ads/network/RewardAd.h"
#include "config/ConVarBool.h"
#include "config/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/SceneManager.h"
#include "platform/Services.h"

namespace Quorlan::Tapstride::Ads::Network {

namespace {

/// Raises one availability event and its twin on the null implementation; a listener's failure is logged
/// and the frame step goes on.
template <class RaiseOnNull> void RaiseLogged(const Engine::Event<>& own, RaiseOnNull raiseOnNull) {
    try {
        own.Invoke();
        // Listeners that subscribed before this component registered hold the null
        // implementation's event, so that one is raised too. An exception leaving the first Invoke
        // skips it.
        if (NullAdsManagement* null = Ads::AdsManagement::ExistingNullInstance()) raiseOnNull(*null);
    } catch (const std::exception& error) {
        Engine::Log::Error(Engine::TypeName(typeid(error)) + ": " + error.what());
    } catch (...) {
        Engine::Log::Error("unknown error in an advert listener");
    }
}

} // namespace

AdsManagement::AdsManagement() = default;

// Repeating OnDestroy's work does no harm: Withdraw clears the flag and the pointers, so a second
// run finds nothing left to do.
AdsManagement::~AdsManagement() {
    Withdraw();
}

void AdsManagement::Awake() {
    if (Ads::AdsManagement::IsRegistered()) return; // another one serves; this one stays inert
    Engine::SceneManager::DontDestroyOnLoad(gameObject());
    registered = Ads::AdsManagement::Register(*this, lifetime());
    // The setting is looked up once but read on each IsAdFree call, so a change counts at once.
    // Until this line the pointer is null and IsAdFree answers false.
    AdFree = &Config::Settings::Instance().getConVar<Config::ConVarBool>("ads_free");
    Activated = true;
    StartCoroutine(StartUp());
}

Engine::Routine AdsManagement::StartUp() {
    co_await Engine::WaitForSeconds{StartupDelay};
    // Tested after the wait, so the setting's value at that moment decides whether units are
    // created.
    if (!IsAdFree()) {
        RequestRewardAd();
        RequestInterstitial();
    }
}

Engine::Routine AdsManagement::After(float seconds, std::function<void()> then) {
    co_await Engine::WaitForSeconds{seconds};
    then();
}

void AdsManagement::RunAfter(float seconds, std::function<void()> then) {
    StartCoroutine(After(seconds, std::move(then)));
}

void AdsManagement::OnDestroy() {
    Withdraw();
}

void AdsManagement::Withdraw() {
    // Only the registered one lets go of the accessor; an inert second one leaves it alone.
    if (registered) Ads::AdsManagement::Unregister(*this);
    registered = false;
    if (banner) banner->Destroy();
    banner.reset();
    rewardAd.reset();
    interstitial.reset();
}

Platform::IAdNetwork& AdsManagement::AdNetwork() const {
    return Platform::Services::Current().AdNetwork();
}

bool AdsManagement::IsAdFree() const {
    return AdFree != nullptr && AdFree->getBool();
}

bool AdsManagement::BannerIsShowed() const {
    if (IsAdFree()) return false;
    return banner && banner->IsShowed();
}

bool AdsManagement::IsAvailableRewardAd(bool force_ad) const {
    // With both true, no unit is needed. An ad-free player asked for with force_ad false still
    // depends on a loaded advert.
    if (IsAdFree() && force_ad) return true;
    if (!Activated) return false;
    if (!rewardAd) return false;
    return rewardAd->IsAdAvailable();
}

void AdsManagement::ShowRewardAd(RewardAdRequest* caller, std::string_view request, bool force_ad) {
    if (IsAdFree() && force_ad) {
        // Paid inside this call, bypassing the recorded outcome and Update, so the caller must be
        // ready for its callback before it asks.
        if (caller != nullptr) caller->OnAdWatched();
        return;
    }
    if (rewardAd && rewardAd->IsAdAvailable()) {
        rewardAd->ShowRewardAd(caller, request);
        return;
    }
    throw NotAdCachedException(NotAdCachedException::DefaultMessage);
}

void AdsManagement::ShowInterstitial() {
    if (interstitial) interstitial->ShowAd();
}

void AdsManagement::RequestRewardAd() {
    rewardAd = std::make_unique<RewardAd>(reward_ad, *this);
}

void AdsManagement::RequestInterstitial() {
    interstitial = std::make_unique<InterstitialAds>(interstitial_ad, *this);
    interstitial->BeforeInterstitialShow.Add(this, &AdsManagement::BeforeInterstitial);
}

void AdsManagement::RequestBanner() {
    banner = std::make_unique<BannerAds>(banner_ad, *this);
}

void AdsManagement::BeforeInterstitial() {
    beforeAdShow.Invoke();
    if (NullAdsManagement* null = Ads::AdsManagement::ExistingNullInstance()) null->InvokeInterstitial();
}

RewardAdRequest* AdsManagement::Requester() const {
    // The raw pointer can outlast its object, and the weak one tells when it has. It also counts
    // as expired when no requester is set.
    return requesterLife.expired() ? nullptr : requester;
}

void AdsManagement::Requester(RewardAdRequest* value) {
    requester = value;
    requesterLife = value != nullptr ? value->RequestLifetime() : std::weak_ptr<const void>();
}

void AdsManagement::Update() {
    // What the network said since the last frame, in the order it said it: the units' handlers record
    // flags and outcomes here, on the main thread.
    notifications.RunPosted();

    if (invokeBanner) {
        // Cleared before raising, so a repeat request made by a listener is kept for the next
        // frame step.
        invokeBanner = false;
        RaiseLogged(bannerAdShowed, [](NullAdsManagement& null) { null.InvokeBanner(); });
    }
    if (invokeReward) {
        invokeReward = false;
        RaiseLogged(rewardAdAvailable, [](NullAdsManagement& null) { null.InvokeReward(); });
    }
    DeliverOutcome();
}

void AdsManagement::DeliverOutcome() {
    if (action == RewardAction::NONE) return;
    // Read before the fields are cleared below. If AdFinished was recorded but the requester has
    // since been destroyed, this is null and the outcome is dropped, with action already back at
    // NONE.
    RewardAdRequest* waiting = Requester();
    const RewardAction outcome = action;
    action = RewardAction::NONE;
    // Cleared before the call: a requester that shows another advert from its callback keeps that one.
    requester = nullptr;
    requesterLife.reset();
    if (waiting == nullptr) return;
    if (outcome == RewardAction::AdClosed)
        waiting->OnAdClosed();
    else
        waiting->OnAdWatched();
}

} // namespace Quorlan::Tapstride::Ads::Network
