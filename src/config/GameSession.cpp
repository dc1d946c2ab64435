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
    // Newest first, one at a time: a destructor that reaches for an older object still finds it, and one
    // that builds something anew has it destroyed here too.
    while (!owned.empty()) {
        Owned last = std::move(owned.back().object);
        owned.pop_back();
        last.reset();
    }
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

void GameSession::Keep(std::type_index type, Owned object) {
    owned.push_back({type, std::move(object)});
}

void* GameSession::Lookup(std::type_index type) const {
    auto found = std::find_if(owned.begin(), owned.end(), [&](const Entry& entry) { return entry.type == type; });
    return found == owned.end() ? nullptr : found->object.get();
}

void GameSession::Release(std::initializer_list<std::type_index> types) {
    for (std::size_t i = owned.size(); i-- > 0;) {
        if (i >= owned.size() || std::find(types.begin(), types.end(), owned[i].type) == types.end()) continue;
        Owned object = std::move(owned[i].object);
        owned.erase(owned.begin() + static_cast<std::ptrdiff_t>(i));
        object.reset();
    }
}

void* GameSession::PublishedSlot(std::type_index type) const {
    auto found = std::find_if(published.begin(), published.end(), [&](const Slot& slot) { return slot.type == type; });
    return found == published.end() ? nullptr : found->object;
}

void*& GameSession::PublishSlot(std::type_index type) {
    auto found = std::find_if(published.begin(), published.end(), [&](const Slot& slot) { return slot.type == type; });
    if (found != published.end()) return found->object;
    published.push_back({type, nullptr});
    return published.back().object;
}

} // namespace Quorlan::Tapstride::Config
