/*
 * An advertising network in which nothing happens by itself: adverts count the calls made on them,
 * and a test plays the network's part through the Deliver methods. Each advert's state sits in a
 * Record that the network keeps, while the game holds a thin handle to it. Two locks divide the
 * work: `mutex` guards records and the advert on screen, and `delivery` is held for the whole of a
 * callback. Where both are needed, `delivery` is taken first. Callbacks are copied under `mutex`
 * and called after it is released, so a listener can call Load, Show or IsLoaded.
 */
#include "platform/ads/FakeAdNetwork.h"

#include <algorithm>
#include <stdexcept>

namespace Quorlan::Tapstride::Platform {

// One struct serves all three formats, and an advert uses only the listener of its own.
// Interstitial and banner records are shared by the network's list and the handle, so their
// counters stay readable after the game destroys the handle.
struct FakeAdNetwork::Record {
    RewardedVideoListener rewarded;
    InterstitialListener interstitial;
    BannerListener banner;
    bool loaded = false;
    bool visible = false;
    // Cleared by the handle's destructor. The record stays in the list, which keeps the indexes of
    // later adverts unchanged.
    bool alive = true;
    // Counts every request, whereas an interstitial or rewarded show counts only if an advert was
    // loaded.
    int loads = 0;
    int shows = 0;
};

// A handle without state of its own: everything is in the network's single `video` record.
class FakeAdNetwork::Video final : public IRewardedVideo {
public:
    explicit Video(FakeAdNetwork& owner) : network(owner) {}
    // Taking `delivery` waits for a running callback to end, so once this returns the replaced
    // listener is not called again.
    void Listen(RewardedVideoListener listener) override {
        std::lock_guard wait(network.delivery);
        std::lock_guard lock(network.mutex);
        network.video->rewarded = std::move(listener);
    }
    // Only counts. The advert becomes loaded when the test delivers that answer or sets the flag.
    void Load(std::string_view) override {
        std::lock_guard lock(network.mutex);
        ++network.video->loads;
    }
    [[nodiscard]] bool IsLoaded() const override {
        std::lock_guard lock(network.mutex);
        return network.video->loaded;
    }
    void Show() override {
        std::lock_guard lock(network.mutex);
        if (!network.video->loaded) return;
        // Showing uses up the load, so a second Show does nothing until another load is delivered.
        network.video->loaded = false;
        ++network.video->shows;
        network.onScreen = AdFormat::Rewarded;
    }

private:
    FakeAdNetwork& network;
};

// The handle keeps a plain reference to the network, which must outlive it; the destructor still
// locks the network's mutexes.
class FakeAdNetwork::Interstitial final : public IInterstitialAd {
public:
    Interstitial(FakeAdNetwork& owner, std::shared_ptr<Record> shared) : network(owner), record(std::move(shared)) {}
    // Waits for a callback in progress, then drops the listener and whatever it captured. A
    // delivery made afterwards finds no callback to call.
    ~Interstitial() override {
        std::lock_guard wait(network.delivery);
        std::lock_guard lock(network.mutex);
        record->alive = false;
        record->interstitial = {};
    }
    Interstitial(const Interstitial&) = delete;
    Interstitial& operator=(const Interstitial&) = delete;
    void Load() override {
        std::lock_guard lock(network.mutex);
        ++record->loads;
    }
    [[nodiscard]] bool IsLoaded() const override {
        std::lock_guard lock(network.mutex);
        return record->loaded;
    }
    void Show() override {
        std::lock_guard lock(network.mutex);
        if (!record->loaded) return;
        record->loaded = false;
        ++record->shows;
        network.onScreen = AdFormat::Interstitial;
    }

private:
    FakeAdNetwork& network;
    std::shared_ptr<Record> record;
};

// Visibility and loading are independent here: Show before the load is remembered, and Hide keeps
// the load so a later Show needs no new one. Banners do not touch `onScreen`, which is for
// full-screen adverts.
class FakeAdNetwork::Banner final : public IBannerView {
public:
    Banner(FakeAdNetwork& owner, std::shared_ptr<Record> shared) : network(owner), record(std::move(shared)) {}
    ~Banner() override {
        std::lock_guard wait(network.delivery);
        std::lock_guard lock(network.mutex);
        record->alive = false;
        record->banner = {};
    }
    Banner(const Banner&) = delete;
    Banner& operator=(const Banner&) = delete;
    void Load() override {
        std::lock_guard lock(network.mutex);
        ++record->loads;
    }
    void Hide() override {
        std::lock_guard lock(network.mutex);
        record->visible = false;
    }
    void Show() override {
        std::lock_guard lock(network.mutex);
        record->visible = true;
    }

private:
    FakeAdNetwork& network;
    std::shared_ptr<Record> record;
};

FakeAdNetwork::FakeAdNetwork() : video(std::make_shared<Record>()), videoObject(std::make_unique<Video>(*this)) {}
// Defaulted here, where Record and Video are complete types.
FakeAdNetwork::~FakeAdNetwork() = default;

// Call with `mutex` held, since creating an advert can reallocate the list. With three adverts,
// Newest gives index 2, while index 3 throws.
FakeAdNetwork::Record& FakeAdNetwork::At(const std::vector<std::shared_ptr<Record>>& list, std::size_t index) const {
    // Must precede the Newest case: size() - 1 on an empty list would wrap round.
    if (list.empty()) throw std::out_of_range("no such advert was created");
    if (index == Newest) index = list.size() - 1;
    if (index >= list.size()) throw std::out_of_range("no such advert was created");
    return *list[index];
}

// Holds `delivery` but not `mutex`; each `call` locks that itself for just the state change and
// the copy of the callback.
template <class Call> void FakeAdNetwork::Deliver(Record& record, Call call) {
    std::lock_guard wait(delivery);
    call(record);
}

void FakeAdNetwork::DeliverRewardedLoaded() {
    Deliver(*video, [this](Record& r) {
        std::function<void()> loaded;
        {
            std::lock_guard lock(mutex);
            // Set before the listener runs, so IsLoaded already answers true inside the callback.
            // No earlier Load is required.
            r.loaded = true;
            loaded = r.rewarded.Loaded;
        }
        if (loaded) loaded();
    });
}
void FakeAdNetwork::DeliverRewardedFailed(const std::string& message) {
    Deliver(*video, [this, &message](Record& r) {
        std::function<void(const std::string&)> failed;
        {
            std::lock_guard lock(mutex);
            r.loaded = false;
            failed = r.rewarded.FailedToLoad;
        }
        if (failed) failed(message);
    });
}
void FakeAdNetwork::DeliverRewardedClosed() {
    Deliver(*video, [this](Record& r) {
        std::function<void()> closed;
        {
            std::lock_guard lock(mutex);
            // A rewarded close leaves an interstitial on screen alone, but the Closed callback
            // runs either way.
            if (onScreen == AdFormat::Rewarded) onScreen.reset();
            closed = r.rewarded.Closed;
        }
        if (closed) closed();
    });
}
// Pays without closing: the advert stays on screen until a close is delivered.
void FakeAdNetwork::DeliverRewarded(double amount) {
    Deliver(*video, [this, amount](Record& r) {
        std::function<void(double)> paid;
        {
            std::lock_guard lock(mutex);
            paid = r.rewarded.Rewarded;
        }
        if (paid) paid(amount);
    });
}
// Changes the flag silently; use DeliverRewardedLoaded when the listener should hear of it.
void FakeAdNetwork::RewardedLoaded(bool loaded) {
    std::lock_guard lock(mutex);
    video->loaded = loaded;
}
int FakeAdNetwork::RewardedLoads() const {
    std::lock_guard lock(mutex);
    return video->loads;
}
int FakeAdNetwork::RewardedShows() const {
    std::lock_guard lock(mutex);
    return video->shows;
}
bool FakeAdNetwork::RewardedListened() const {
    std::lock_guard lock(mutex);
    // Judged by the Closed entry alone, so a listener that sets only Loaded does not count.
    return static_cast<bool>(video->rewarded.Closed);
}

void FakeAdNetwork::DeliverInterstitialLoaded(std::size_t index) {
    std::function<void()> loaded;
    std::lock_guard wait(delivery);
    {
        std::lock_guard lock(mutex);
        Record& r = At(interstitials, index);
        // A destroyed advert keeps its old flag, and its emptied listener makes the delivery
        // silent.
        if (r.alive) r.loaded = true;
        loaded = r.interstitial.Loaded;
    }
    if (loaded) loaded();
}
void FakeAdNetwork::DeliverInterstitialFailed(std::size_t index) {
    std::function<void(const std::string&)> failed;
    std::lock_guard wait(delivery);
    {
        std::lock_guard lock(mutex);
        failed = At(interstitials, index).interstitial.FailedToLoad;
    }
    if (failed) failed("No fill");
}
void FakeAdNetwork::DeliverInterstitialClosed(std::size_t index) {
    std::function<void()> closed;
    std::lock_guard wait(delivery);
    {
        std::lock_guard lock(mutex);
        if (onScreen == AdFormat::Interstitial) onScreen.reset();
        closed = At(interstitials, index).interstitial.Closed;
    }
    if (closed) closed();
}
std::size_t FakeAdNetwork::InterstitialsCreated() const {
    std::lock_guard lock(mutex);
    return interstitials.size();
}
std::size_t FakeAdNetwork::InterstitialsAlive() const {
    std::lock_guard lock(mutex);
    // After creating two and destroying one, InterstitialsCreated gives 2 and this gives 1.
    return static_cast<std::size_t>(
        std::count_if(interstitials.begin(), interstitials.end(), [](const auto& r) { return r->alive; }));
}
int FakeAdNetwork::InterstitialLoads(std::size_t index) const {
    std::lock_guard lock(mutex);
    return At(interstitials, index).loads;
}
int FakeAdNetwork::InterstitialShows(std::size_t index) const {
    std::lock_guard lock(mutex);
    return At(interstitials, index).shows;
}

void FakeAdNetwork::DeliverBannerLoaded(std::size_t index) {
    std::function<void()> loaded;
    std::lock_guard wait(delivery);
    {
        std::lock_guard lock(mutex);
        Record& r = At(banners, index);
        if (r.alive) r.loaded = true;
        loaded = r.banner.Loaded;
    }
    if (loaded) loaded();
}
void FakeAdNetwork::DeliverBannerFailed(std::size_t index) {
    std::function<void(const std::string&)> failed;
    std::lock_guard wait(delivery);
    {
        std::lock_guard lock(mutex);
        failed = At(banners, index).banner.FailedToLoad;
    }
    if (failed) failed("No fill");
}
// Only passes on the news; the banner's state, and so BannerShown, stays as it was.
void FakeAdNetwork::DeliverBannerLeftApplication(std::size_t index) {
    std::function<void()> left;
    std::lock_guard wait(delivery);
    {
        std::lock_guard lock(mutex);
        left = At(banners, index).banner.LeftApplication;
    }
    if (left) left();
}
std::size_t FakeAdNetwork::BannersCreated() const {
    std::lock_guard lock(mutex);
    return banners.size();
}
std::size_t FakeAdNetwork::BannersAlive() const {
    std::lock_guard lock(mutex);
    return static_cast<std::size_t>(std::count_if(banners.begin(), banners.end(), [](const auto& r) { return r->alive; }));
}
int FakeAdNetwork::BannerLoads(std::size_t index) const {
    std::lock_guard lock(mutex);
    return At(banners, index).loads;
}

IRewardedVideo& FakeAdNetwork::RewardedVideo() {
    return *videoObject;
}

std::unique_ptr<IInterstitialAd> FakeAdNetwork::CreateInterstitial(std::string_view, InterstitialListener listener) {
    std::lock_guard lock(mutex);
    auto record = std::make_shared<Record>();
    record->interstitial = std::move(listener);
    // Copies the pointer into the list before the last line moves it into the handle, so both
    // share one record.
    interstitials.push_back(record);
    return std::make_unique<Interstitial>(*this, std::move(record));
}

std::unique_ptr<IBannerView> FakeAdNetwork::CreateBanner(std::string_view, BannerListener listener) {
    std::lock_guard lock(mutex);
    auto record = std::make_shared<Record>();
    record->banner = std::move(listener);
    banners.push_back(record);
    return std::make_unique<Banner>(*this, std::move(record));
}

std::optional<ShowingAd> FakeAdNetwork::Showing() const {
    std::lock_guard lock(mutex);
    if (!onScreen) return std::nullopt;
    // Only the format varies; the other two fields are the same for every advert.
    return ShowingAd{*onScreen, 0, true};
}

bool FakeAdNetwork::BannerShown() const {
    std::lock_guard lock(mutex);
    return std::any_of(banners.begin(), banners.end(),
                       [](const auto& r) { return r->alive && r->loaded && r->visible; });
}

bool FakeAdNetwork::Close() {
    std::optional<AdFormat> shown;
    {
        std::lock_guard lock(mutex);
        // Copied out so that `mutex` is free again before the Deliver methods take `delivery` and
        // then `mutex`.
        shown = onScreen;
    }
    if (!shown) return false;
    if (*shown == AdFormat::Rewarded)
        DeliverRewardedClosed();
    else
        DeliverInterstitialClosed();
    return true;
}

bool FakeAdNetwork::Finish() {
    std::optional<AdFormat> shown;
    {
        std::lock_guard lock(mutex);
        shown = onScreen;
    }
    if (!shown) return false;
    // The reward comes before the close, so the listener hears Rewarded and then Closed. An
    // interstitial goes straight to Close, which reads the screen afresh and returns false if the
    // reward callback has already closed the advert.
    if (*shown == AdFormat::Rewarded) DeliverRewarded();
    return Close();
}

} // namespace Quorlan::Tapstride::Platform
