#include "app/QuitSignals.h"

#include <atomic>
#include <csignal>

namespace Quorlan::Tapstride::App::QuitSignals {
namespace {

// Lock-free, so the handler only does what a signal handler may.
std::atomic<bool> received{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void OnQuitSignal(int) {
    received.store(true);
}

} // namespace

void Install() {
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);
    // Under a file-size limit a write past it would kill the game outright; ignored, it fails with EFBIG
    // like any other write error (and the save in progress is rolled back).
    std::signal(SIGXFSZ, SIG_IGN);
}

bool Received() {
    return received.load();
}

void Clear() {
    received.store(false);
}

} // namespace Quorlan::Tapstride::App::QuitSignals
