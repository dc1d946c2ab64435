/*
 * Plays an advertising network inside the process: calls from the game change advert states and
 * queue dated news, and one worker thread takes the due news in time order and calls the
 * listeners. Adverts live in one map by id, while the objects handed to the game hold just an id
 * and a reference, so the network must outlive them. `mutex` guards the states, the queue and the
 * stepped clock; `delivery` is held while a listener runs. Listeners run with `mutex` released, so
 * they can load or show adverts from inside a call.
 */
#include "platform/ads/SimulatedAdNetwork.h"

#include <algorithm>

namespace Quorlan::Tapstride::Platform {

namespace {
constexpr double RewardAmount = 1;
}

class SimulatedAdNetwork::Interstitial final : public IInterstitialAd {
public:
    Interstitial(SimulatedAdNetwork& owner, AdId added) : network(owner), id(added) {}
    ~Interstitial() override { network.Forget(id); }
    Interstitial(const Interstitial&) = delete;
    Interstitial& operator=(const Interstitial&) = delete;
    void Load() override {
        std::lock_guard lock(network.mutex);
        network.StartLoad(id);
    }
    [[nodiscard]] bool IsLoaded() const override {
        std::lock_guard lock(network.mutex);
        return network.IsLoaded(id);
    }
    void Show() override {
        std::lock_guard lock(network.mutex);
        network.StartShow(id);
    }

private:
    SimulatedAdNetwork& network;
    AdId id;
};

class SimulatedAdNetwork::Banner final : public IBannerView {
public:
    Banner(SimulatedAdNetwork& owner, AdId added) : network(owner), id(added) {}
    ~Banner() override { network.Forget(id); }
    Banner(const Banner&) = delete;
    Banner& operator=(const Banner&) = delete;
    void Load() override {
        std::lock_guard lock(network.mutex);
        network.StartLoad(id);
    }
    void Hide() override {
        std::lock_guard lock(network.mutex);
        network.SetVisible(id, false);
    }
    void Show() override {
        std::lock_guard lock(network.mutex);
        network.SetVisible(id, true);
    }

private:
    SimulatedAdNetwork& network;
    AdId id;
};

SimulatedAdNetwork::SimulatedAdNetwork(AdNetworkSettings settings, Pace pace)
    : config(settings), paceValue(pace), random(settings.seed) {
    // The rewarded advert gets its map entry before the worker starts. Forget is not called for
    // it, so looking up its id with `at` holds for the network's whole life.
    Ad video;
    video.kind = Kind::Rewarded;
    rewarded.id = Add(std::move(video));
    worker = std::thread([this] { Deliver(); });
}

SimulatedAdNetwork::~SimulatedAdNetwork() {
    {
        // Set under the lock, so the worker cannot miss it between testing `stopping` and starting
        // to wait. News still queued is dropped.
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    idle.notify_all();
    worker.join();
}

// Seconds since construction, or the sum of the steps so far. Due times are on this same scale.
double SimulatedAdNetwork::Now() const {
    if (paceValue == Pace::Stepped) return steppedNow;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

SimulatedAdNetwork::AdId SimulatedAdNetwork::Add(Ad ad) {
    std::lock_guard lock(mutex);
    const AdId id = nextAd++;
    ads.emplace(id, std::move(ad));
    return id;
}

// The caller holds `mutex`. The rising order number keeps news with equal due times in the order
// it was queued, and the wake lets the worker shorten a wait that was set for later news.
void SimulatedAdNetwork::Schedule(AdId ad, News news, double due) {
    pending.push_back({due, nextOrder++, ad, news});
    wake.notify_all();
}

void SimulatedAdNetwork::CancelNews(AdId ad, News news) {
    std::erase_if(pending, [&](const Pending& p) { return p.ad == ad && p.news == news; });
}

void SimulatedAdNetwork::StartLoad(AdId id) {
    auto found = ads.find(id);
    // A failed load or a close brings the advert back to Idle, so it can be loaded again; a banner
    // stays Loaded once filled, and further loads of it are ignored.
    if (found == ads.end() || found->second.state != State::Idle) return;
    found->second.state = State::Loading;
    // Drawn now, on the caller's thread, so the same loads in the same order fill the same way.
    const bool filled = std::uniform_real_distribution<double>(0, 1)(random) < config.fillRate;
    // The draw lies in [0, 1), so a rate of 0 never fills and a rate of 1 always does.
    Schedule(id, filled ? News::Loaded : News::FailedToLoad, Now() + config.latencySeconds);
}

bool SimulatedAdNetwork::IsLoaded(AdId id) const {
    auto found = ads.find(id);
    return found != ads.end() && found->second.state == State::Loaded;
}

void SimulatedAdNetwork::StartShow(AdId id) {
    auto found = ads.find(id);
    // One full-screen advert at a time: a second one keeps its Loaded state and can be shown after
    // the first is gone.
    if (found == ads.end() || found->second.state != State::Loaded || onScreen) return;
    found->second.state = State::Showing;
    const bool isRewarded = found->second.kind == Kind::Rewarded;
    const double ends = Now() + (isRewarded ? config.rewardedSeconds : config.interstitialSeconds);
    onScreen = OnScreen{id, found->second.kind, ends};
    // The reward falls due when the advert ends, but the advert stays on screen until Close or
    // Finish.
    if (isRewarded) Schedule(id, News::Rewarded, ends);
}

void SimulatedAdNetwork::SetVisible(AdId id, bool visible) {
    auto found = ads.find(id);
    if (found != ads.end()) found->second.visible = visible;
}

// Clears the queue and the screen along with the map entry, so `onScreen` never names an advert
// that is gone. Must not be called from inside a listener: the worker already holds `delivery`
// there, and it is not recursive.
void SimulatedAdNetwork::Forget(AdId id) {
    std::lock_guard wait(delivery);
    std::lock_guard lock(mutex);
    ads.erase(id);
    std::erase_if(pending, [&](const Pending& p) { return p.ad == id; });
    if (onScreen && onScreen->ad == id) onScreen.reset();
}

void SimulatedAdNetwork::ListenRewarded(RewardedVideoListener listener) {
    std::lock_guard wait(delivery);
    std::lock_guard lock(mutex);
    ads.at(rewarded.id).rewarded = std::move(listener);
}

std::unique_ptr<IInterstitialAd> SimulatedAdNetwork::CreateInterstitial(std::string_view,
                                                                        InterstitialListener listener) {
    Ad ad;
    ad.kind = Kind::Interstitial;
    ad.interstitial = std::move(listener);
    return std::make_unique<Interstitial>(*this, Add(std::move(ad)));
}

std::unique_ptr<IBannerView> SimulatedAdNetwork::CreateBanner(std::string_view, BannerListener listener) {
    Ad ad;
    ad.kind = Kind::Banner;
    ad.banner = std::move(listener);
    return std::make_unique<Banner>(*this, Add(std::move(ad)));
}

std::optional<ShowingAd> SimulatedAdNetwork::Showing() const {
    std::lock_guard lock(mutex);
    if (!onScreen) return std::nullopt;
    ShowingAd showing;
    showing.format = onScreen->kind == Kind::Rewarded ? AdFormat::Rewarded : AdFormat::Interstitial;
    // With an end at 10, time 7 gives 3 seconds left; time 12 gives 0, not -2.
    showing.secondsLeft = std::max(0.0, onScreen->ends - Now());
    showing.canClose = onScreen->kind == Kind::Rewarded || showing.secondsLeft <= 0;
    return showing;
}

bool SimulatedAdNetwork::BannerShown() const {
    std::lock_guard lock(mutex);
    return std::any_of(ads.begin(), ads.end(), [](const auto& entry) {
        return entry.second.kind == Kind::Banner && entry.second.state == State::Loaded && entry.second.visible;
    });
}

bool SimulatedAdNetwork::Close() {
    std::lock_guard lock(mutex);
    if (!onScreen) return false;
    const bool isRewarded = onScreen->kind == Kind::Rewarded;
    if (!isRewarded && onScreen->ends > Now()) return false;
    // Closed before its end, a rewarded advert pays nothing.
    if (isRewarded) CancelNews(onScreen->ad, News::Rewarded);
    // Idle at once, before the Closed news is delivered, so a listener told of the close can load
    // the next advert straight away.
    ads.at(onScreen->ad).state = State::Idle;
    Schedule(onScreen->ad, News::Closed, Now());
    onScreen.reset();
    return true;
}

bool SimulatedAdNetwork::Finish() {
    std::lock_guard lock(mutex);
    if (!onScreen) return false;
    const AdId id = onScreen->ad;
    if (onScreen->kind == Kind::Rewarded) {
        // The reward comes at the end unless it already came; then the close.
        const bool rewardDue =
            std::any_of(pending.begin(), pending.end(), [&](const Pending& p) { return p.ad == id && p.news == News::Rewarded; });
        // Finishing at 12 an advert that ends at 30 moves its reward from 30 to 12. The close is
        // queued after it, so the reward is told first.
        CancelNews(id, News::Rewarded);
        if (rewardDue) Schedule(id, News::Rewarded, Now());
    }
    ads.at(id).state = State::Idle;
    Schedule(id, News::Closed, Now());
    onScreen.reset();
    return true;
}

// Time jumps in one go: after Advance(10) from 0, a listener for news due at 2 already sees time
// 10, and a load it starts counts its latency from there. Must not be called from a listener, as
// it waits for that very call to end.
void SimulatedAdNetwork::Advance(double seconds) {
    if (paceValue != Pace::Stepped) return;
    std::unique_lock lock(mutex);
    steppedNow += std::max(0.0, seconds);
    wake.notify_all();
    // `delivering` covers news already taken from the queue whose listener is still running; an
    // empty queue alone would let this return too early.
    idle.wait(lock, [this] { return stopping || (!delivering && !SomethingDue()); });
}

bool SimulatedAdNetwork::SomethingDue() const {
    const double now = Now();
    return std::any_of(pending.begin(), pending.end(), [now](const Pending& p) { return p.due <= now; });
}

std::vector<SimulatedAdNetwork::Pending>::iterator SimulatedAdNetwork::Earliest() {
    return std::min_element(pending.begin(), pending.end(), [](const Pending& a, const Pending& b) {
        return a.due < b.due || (a.due == b.due && a.order < b.order);
    });
}

// Needs both mutexes held. The state changes before the listener is called, so IsLoaded is already
// true inside Loaded. The listener is copied out, which lets the call run without `mutex`.
std::function<void()> SimulatedAdNetwork::TakeDue() {
    auto next = Earliest();
    if (next == pending.end() || next->due > Now()) return {};
    const Pending news = *next;
    pending.erase(next);
    auto found = ads.find(news.ad);
    if (found == ads.end()) return {};
    Ad& ad = found->second;
    switch (news.news) {
    case News::Loaded:
        ad.state = State::Loaded;
        return ad.kind == Kind::Rewarded       ? ad.rewarded.Loaded
               : ad.kind == Kind::Interstitial ? ad.interstitial.Loaded
                                               : ad.banner.Loaded;
    case News::FailedToLoad: {
        ad.state = State::Idle;
        auto failed = ad.kind == Kind::Rewarded       ? ad.rewarded.FailedToLoad
                      : ad.kind == Kind::Interstitial ? ad.interstitial.FailedToLoad
                                                      : ad.banner.FailedToLoad;
        // Tested before wrapping, because the lambda would count as a call to make even with
        // nobody listening.
        if (!failed) return {};
        return [failed] { failed("No fill"); };
    }
    // The state is left alone: Close or Finish has already made it Idle, and a new load may have
    // begun since.
    case News::Closed:
        return ad.kind == Kind::Rewarded ? ad.rewarded.Closed : ad.interstitial.Closed;
    case News::Rewarded:
        if (auto paid = ad.rewarded.Rewarded) return [paid] { paid(RewardAmount); };
        return {};
    }
    return {};
}

void SimulatedAdNetwork::Deliver() {
    std::unique_lock lock(mutex);
    while (!stopping) {
        auto next = Earliest();
        if (next == pending.end() || next->due > Now()) {
            idle.notify_all();
            // Stepped time stands still until Advance, which wakes the worker, so a timed wait
            // would serve nothing. In real time it sleeps until the earliest news is due.
            if (next == pending.end() || paceValue == Pace::Stepped)
                wake.wait(lock);
            else
                wake.wait_until(lock, started + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                    std::chrono::duration<double>(next->due)));
            // The queue may have changed during the wait, or the wake may have come early, so the
            // earliest news is looked up afresh.
            continue;
        }
        // Raised before `mutex` is released, so Advance cannot see the network as idle while a
        // listener is about to run.
        delivering = true;
        lock.unlock();
        {
            // `delivery` before `mutex`, as Forget takes them; what was due is looked for again, as the
            // advert may have been forgotten meanwhile.
            std::lock_guard running(delivery);
            lock.lock();
            std::function<void()> call = TakeDue();
            lock.unlock();
            if (call) call();
        }
        lock.lock();
        delivering = false;
    }
    idle.notify_all();
}

void SimulatedAdNetwork::Rewarded::Listen(RewardedVideoListener listener) {
    network.ListenRewarded(std::move(listener));
}

void SimulatedAdNetwork::Rewarded::Load(std::string_view) {
    std::lock_guard lock(network.mutex);
    network.StartLoad(id);
}

bool SimulatedAdNetwork::Rewarded::IsLoaded() const {
    std::lock_guard lock(network.mutex);
    return network.IsLoaded(id);
}

void SimulatedAdNetwork::Rewarded::Show() {
    std::lock_guard lock(network.mutex);
    network.StartShow(id);
}

} // namespace Quorlan::Tapstride::Platform
