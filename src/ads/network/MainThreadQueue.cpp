/*
 * Collects work under a lock and runs it in posting order on the thread that calls RunPosted. The
 * lock is released while work runs, so work may post more, which waits for the next call.
 */
#include "ads/network/MainThreadQueue.h"

#include <cstddef>
#include <iterator>

namespace Quorlan::Tapstride::Ads::Network {

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex);
    posted.push_back(std::move(work));
}

bool MainThreadQueue::Empty() const {
    std::lock_guard lock(mutex);
    return posted.empty();
}

void MainThreadQueue::RunPosted() {
    {
        std::lock_guard lock(mutex);
        running.swap(posted);
    }
    for (std::size_t i = 0; i < running.size(); ++i) {
        try {
            running[i]();
        } catch (...) {
            std::lock_guard lock(mutex);
            // If the second of three items throws, it is dropped and the third goes ahead of
            // anything posted meanwhile, keeping the order for the next call.
            posted.insert(posted.begin(), std::make_move_iterator(running.begin() + static_cast<std::ptrdiff_t>(i) + 1),
                          std::make_move_iterator(running.end()));
            running.clear();
            throw;
        }
    }
    running.clear();
}

} // namespace Quorlan::Tapstride::Ads::Network
