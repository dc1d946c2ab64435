/*
 * Keeps a rewarded advert on hand and turns the network's notifications into outcomes on the
 * facade. The constructor registers the listener and starts the first load; from then on each
 * notification is posted to the facade and handled there later. Showing an advert records its
 * requester on the facade, and the finish or close handler sets the action that goes with it. A
 * close and a failed load both lead back to another load.
 */
#include "ads/network/RewardAd.h"

#include "ads/network/AdsManagement.h"
#include "engine/core/Log.h"
#include "platform/Services.h"
#include "platform/ads/IAdNetwork.h"
#include "platform/analytics/IAnalytics.h"
#include "platform/analytics/IAppEvents.h"

namespace Quorlan::Tapstride::Ads::Network {

RewardAd::RewardAd(std::string_view id, AdsManagement& adsManagement)
    : rewardAD(&adsManagement.AdNetwork().RewardedVideo()), rewardID(id), ads(&adsManagement) {
    // On the network's thread these only post; the handlers run at the facade's next frame step.
    AdsManagement* facade = ads;
    Platform::RewardedVideoListener listener;
    listener.Rewarded = [facade, this](double) { facade->Post([this] { OnAdFinished(); }); };
    listener.Closed = [facade, this] {
        facade->Post([this] {
            OnAdClosed();
            Refresh();
        });
    };
    listener.FailedToLoad = [facade, this](const std::string& message) {
        facade->Post([this, message] { WaitFewSeconds(message); });
    };
    listener.Loaded = [facade, this] { facade->Post([this] { OnAdAvailable(); }); };
    // The listener goes in before the first load, so a notification that load raises finds it in
    // place.
    rewardAD->Listen(std::move(listener));
    rewardAD->Load(rewardID);
}

RewardAd::~RewardAd() {
    rewardAD->Listen({});
}

bool RewardAd::IsAdAvailable() const {
    return rewardAD->IsLoaded();
}

void RewardAd::ShowRewardAd(RewardAdRequest* requester, std::string_view description) {
    ads->Requester(requester);
    request1 = std::string(description);
    request = requester;
    if (rewardAD->IsLoaded()) {
        Platform::Services::Current().Analytics().DesignEvent("RewardAD Showed");
        rewardAD->Show();
    }
}

void RewardAd::OnAdFinished() {
    Platform::Services& services = Platform::Services::Current();
    services.Analytics().DesignEvent("RewardAD Completed");
    services.Analytics().DesignEvent("Reward AD " + request1);
    services.AppEvents().LogAppEvent("rewarded_shown", 1.0f, {{"Description", request1}});
    ads->Action(AdsManagement::RewardAction::AdFinished);
    request = nullptr;
}

void RewardAd::OnAdClosed() {
    // When OnAdFinished has run first, the action is already AdFinished, so the close that follows
    // neither overwrites the reward nor counts as a cancel.
    if (ads->Requester() != nullptr && ads->Action() == AdsManagement::RewardAction::NONE) {
        ads->Action(AdsManagement::RewardAction::AdClosed);
        Platform::Services::Current().Analytics().DesignEvent("RewardAD Canceled");
    }
    request = nullptr;
}

void RewardAd::Refresh() {
    rewardAD->Load(rewardID);
}

// Each failed load schedules one retry through the facade, and a retry that fails comes back here,
// so attempts continue at this interval without a limit.
void RewardAd::WaitFewSeconds(const std::string& message) {
    Engine::Log::Warning("Lost reward by : " + message);
    ads->RunAfter(RetrySeconds, [this] { Refresh(); });
}

void RewardAd::OnAdAvailable() {
    ads->InvokeReward();
}

} // namespace Quorlan::Tapstride::Ads::Network
