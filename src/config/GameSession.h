#pragma once

#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/OwnedSlots.h"

namespace Quorlan::Tapstride::Config {

/// One run of the game: it owns the settings registry, the database connection, the managers and the
/// caches built from them, and holds the scene components that publish themselves as the current one of
/// their kind. The executable opens one for its run and every test that touches the game opens its own;
/// the `Instance()` accessors of those classes reach into the open session.
///
/// Closing the session destroys what it owns, newest first: whatever was built from another object goes
/// before that object, so no owner has to know an order. One session is open at a time. Main thread only.
class GameSession {
public:
    /// Opens the session; throws std::logic_error while another one is open.
    GameSession();
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    /// The open session, or null.
    [[nodiscard]] static GameSession* Current();
    /// The open session; throws std::logic_error "no game session is open" when there is none.
    [[nodiscard]] static GameSession& Get();

    /// The session's one `T`, made by `make` (returning std::unique_ptr<T>) on first use. What `make`
    /// builds on the way is owned too, and goes after the `T`.
    template <class T, class Make> T& Ensure(Make&& make) { return owned.Ensure<T>(std::forward<Make>(make)); }
    /// The session's `T`, or null when none was made.
    template <class T> [[nodiscard]] T* Find() const { return owned.Find<T>(); }
    /// Destroys the session's objects of the given types now, newest first whatever order they are named
    /// in, so that the next Ensure makes each anew; nothing else is touched.
    template <class... T> void Drop() { owned.Drop<T...>(); }

    /// The component that published itself as the current `T`, or null.
    template <class T> [[nodiscard]] T* Published() const { return static_cast<T*>(PublishedSlot(typeid(T))); }
    /// The current `T` of the open session; null when there is none or no session is open.
    template <class T> [[nodiscard]] static T* PublishedCurrent() {
        const GameSession* session = Current();
        return session ? session->Published<T>() : nullptr;
    }
    /// Withdraw on the open session, if any (components going after their session was closed).
    template <class T> static void WithdrawCurrent(const T* object) {
        if (GameSession* session = Current()) session->Withdraw(object);
    }
    /// Makes `object` the current `T`.
    template <class T> void Publish(T* object) { PublishSlot(typeid(T)) = object; }
    /// Forgets `object` as the current `T`, unless another one has taken its place since.
    template <class T> void Withdraw(const T* object) {
        void*& slot = PublishSlot(typeid(T));
        if (slot == object) slot = nullptr;
    }

private:
    struct Slot {
        std::type_index type;
        void* object;
    };

    [[nodiscard]] void* PublishedSlot(std::type_index type) const;
    [[nodiscard]] void*& PublishSlot(std::type_index type);

    Engine::OwnedSlots owned;
    std::vector<Slot> published;
};

} // namespace Quorlan::Tapstride::Config
