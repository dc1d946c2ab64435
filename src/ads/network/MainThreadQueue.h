#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace Quorlan::Tapstride::Ads::Network {

/// Work handed from the advertising network's threads to the game's main thread. The network's
/// notifications only Post here; the facade's frame step runs what was posted, in the order it came, so
/// nothing of the game is ever touched from another thread.
class MainThreadQueue {
public:
    /// Safe from any thread.
    void Post(std::function<void()> work);
    /// Main thread: runs everything posted before the call, in order. Work posted meanwhile waits for the
    /// next call. An exception from one piece propagates after the pieces not yet run are put back first.
    void RunPosted();
    [[nodiscard]] bool Empty() const;

private:
    mutable std::mutex mutex;
    std::vector<std::function<void()>> posted;
    std::vector<std::function<void()>> running;
};

} // namespace Quorlan::Tapstride::Ads::Network
