#pragma once

#include <functional>

#include "engine/core/Event.h"

namespace Quorlan::Tapstride::Engine {

/// The listener list of a widget (a button's onClick, a slider's onValueChanged). Listeners run in the
/// order they were added; one that throws is written to the error log and ends that notification, so a
/// faulty screen handler never takes the frame down with it.
template <typename... Args> class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    ListenerToken AddListener(Listener listener) { return listeners.Add(std::move(listener)); }
    void RemoveListener(ListenerToken token) { listeners.Remove(token); }
    void RemoveAllListeners() { listeners.Clear(); }
    [[nodiscard]] std::size_t GetListenerCount() const { return listeners.Count(); }

    void Invoke(Args... args) const { listeners.InvokeCatching(args...); }

private:
    Event<Args...> listeners;
};

/// What a button raises when it is clicked.
using ButtonClickedEvent = UIEvent<>;

} // namespace Quorlan::Tapstride::Engine
