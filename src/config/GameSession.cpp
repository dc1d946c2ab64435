/*
 * Keeps the single open session in a file-local pointer, set by the constructor and cleared by the
 * destructor, and finds published components by a linear search over slots keyed by type.
 */
#include "config/GameSession.h"

#include <algorithm>
#include <stdexcept>

namespace Quorlan::Tapstride::Config {

namespace {
GameSession* open = nullptr;
}

GameSession::GameSession() {
    if (open) throw std::logic_error("a game session is already open");
    open = this;
}

GameSession::~GameSession() {
    // Done while `open` still points here, so destructors of owned objects can reach the session
    // and withdraw themselves.
    owned.Clear();
    published.clear();
    open = nullptr;
}

GameSession* GameSession::Current() {
    return open;
}

GameSession& GameSession::Get() {
    if (!open) throw std::logic_error("no game session is open");
    return *open;
}

void* GameSession::PublishedSlot(std::type_index type) const {
    auto found = std::find_if(published.begin(), published.end(), [&](const Slot& slot) { return slot.type == type; });
    return found == published.end() ? nullptr : found->object;
}

void*& GameSession::PublishSlot(std::type_index type) {
    auto found = std::find_if(published.begin(), published.end(), [&](const Slot& slot) { return slot.type == type; });
    if (found != published.end()) return found->object;
    // The returned reference lasts until another slot is added.
    published.push_back({type, nullptr});
    return published.back().object;
}

} // namespace Quorlan::Tapstride::Config
