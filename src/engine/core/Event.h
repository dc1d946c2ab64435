#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <exception>
#include <memory>
#include <optional>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace Quorlan::Tapstride::Engine {

/// Identifies one listener of one event; returned by Event::Add.
using ListenerToken = std::uint64_t;

namespace Detail {
/// Type-erased identity of a (target, member function) pair so that a listener
/// added as a member can be removed by naming the same member again.
struct ListenerIdentity {
    const void* target = nullptr;
    std::type_index type = typeid(void);
    std::array<unsigned char, 2 * sizeof(void*)> member{};

    template <class T, class M>
    static ListenerIdentity Of(const T* target, M memberPointer) {
        static_assert(sizeof(M) <= sizeof(member), "member pointer larger than expected");
        ListenerIdentity identity;
        identity.target = target;
        identity.type = typeid(M);
        std::memcpy(identity.member.data(), &memberPointer, sizeof(M));
        return identity;
    }
    bool operator==(const ListenerIdentity&) const = default;
};
} // namespace Detail

class Subscription;

/// Multicast listener list called in subscription order.
///
/// Adding or removing replaces the list as a whole (copy-on-write), so a
/// notification in progress always runs over the list as it was when it began:
/// listeners added during it are not called, listeners removed during it still are.
/// Everything runs on the main thread; the list pointer is swapped, never mutated.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // Listeners belong to the live object, never to a copy of it (templates are
    // deep-copied by Instantiate; their copies start with no listeners).
    Event(const Event&) : Event() {}
    Event& operator=(const Event&) { return *this; }
    Event(Event&&) = delete;
    Event& operator=(Event&&) = delete;

    ListenerToken Add(Handler handler) { return Append(std::move(handler), std::nullopt); }

    template <class T>
    ListenerToken Add(T* target, void (T::*member)(Args...)) {
        return Append([target, member](Args... args) { (target->*member)(args...); },
                      Detail::ListenerIdentity::Of(target, member));
    }

    /// Removes the listener with this token; an unknown token changes nothing.
    void Remove(ListenerToken token) {
        RemoveLast([token](const Listener& l) { return l.token == token; });
    }

    /// Removes the most recently added subscription of this target and member.
    template <class T>
    void Remove(T* target, void (T::*member)(Args...)) {
        auto identity = Detail::ListenerIdentity::Of(target, member);
        RemoveLast([&identity](const Listener& l) { return l.identity && *l.identity == identity; });
    }

    void Clear() { state->listeners = std::make_shared<const List>(); }

    [[nodiscard]] bool HasListeners() const { return !state->listeners->empty(); }
    [[nodiscard]] std::size_t Count() const { return state->listeners->size(); }

    /// Calls every listener in order; an exception stops the notification and propagates.
    void Invoke(Args... args) const {
        auto snapshot = state->listeners;
        for (const auto& listener : *snapshot) listener.handler(args...);
    }

    /// Calls every listener in order; a listener's exception is written to the error
    /// log and ends this notification (later listeners are skipped). Never throws.
    void InvokeCatching(Args... args) const {
        auto snapshot = state->listeners;
        for (const auto& listener : *snapshot) {
            try {
                listener.handler(args...);
            } catch (const std::exception& error) {
                Log::Error(error.what());
                return;
            } catch (...) {
                Log::Error("unknown error in event listener");
                return;
            }
        }
    }

    /// Adds a listener that is removed when the returned Subscription goes away.
    [[nodiscard]] Subscription Subscribe(Handler handler);

private:
    struct Listener {
        ListenerToken token;
        std::optional<Detail::ListenerIdentity> identity;
        Handler handler;
    };
    using List = std::vector<Listener>;
    struct State {
        std::shared_ptr<const List> listeners = std::make_shared<const List>();
        ListenerToken nextToken = 1;
    };

    ListenerToken Append(Handler handler, std::optional<Detail::ListenerIdentity> identity) {
        auto next = std::make_shared<List>(*state->listeners);
        ListenerToken token = state->nextToken++;
        next->push_back(Listener{token, identity, std::move(handler)});
        state->listeners = std::move(next);
        return token;
    }

    template <class Predicate>
    void RemoveLast(Predicate matches) {
        const List& current = *state->listeners;
        for (auto it = current.rbegin(); it != current.rend(); ++it) {
            if (!matches(*it)) continue;
            auto next = std::make_shared<List>();
            next->reserve(current.size() - 1);
            const Listener* skip = &*it;
            for (const auto& listener : current)
                if (&listener != skip) next->push_back(listener);
            state->listeners = std::move(next);
            return;
        }
    }

    friend class Subscription;
    std::shared_ptr<State> state = std::make_shared<State>();
};

/// Owns one listener of one event; unsubscribes on destruction. Safe if the event
/// is gone first.
class Subscription {
public:
    Subscription() = default;
    template <typename... Args>
    Subscription(Event<Args...>& event, ListenerToken token)
        : unsubscribe([weak = std::weak_ptr<typename Event<Args...>::State>(event.state), token] {
              if (auto alive = weak.lock()) {
                  Event<Args...> view;
                  view.state = alive;
                  view.Remove(token);
              }
          }) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept : unsubscribe(std::exchange(other.unsubscribe, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            unsubscribe = std::exchange(other.unsubscribe, nullptr);
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
        if (unsubscribe) std::exchange(unsubscribe, nullptr)();
    }
    [[nodiscard]] bool Active() const { return static_cast<bool>(unsubscribe); }

private:
    std::function<void()> unsubscribe;
};

template <typename... Args>
Subscription Event<Args...>::Subscribe(Handler handler) {
    return Subscription(*this, Add(std::move(handler)));
}

} // namespace Quorlan::Tapstride::Engine
