#pragma once

#include <array>
#include <exception>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Quorlan::Tapstride::Engine {

/// Delivering one kind of event to the components that handle it.
namespace ExecuteEvents {

/// True when some enabled component of the object implements the handler.
template <class Handler> [[nodiscard]] bool CanHandle(const GameObject& object) {
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        Component& component = object.GetComponentAt(i);
        if (component.isActiveAndEnabled() && dynamic_cast<Handler*>(&component)) return true;
    }
    return false;
}

/// The object itself or the nearest ancestor that handles the event; null when none does.
template <class Handler> [[nodiscard]] GameObject* GetEventHandler(GameObject* start) {
    for (GameObject* at = start; at; at = at->parent())
        if (CanHandle<Handler>(*at)) return at;
    return nullptr;
}

/// Calls `call(handler)` on every enabled component of the object that implements the handler, in
/// component order. A handler that throws is written to the error log; the others still run.
/// Returns whether any handler was found.
template <class Handler, class Call> bool Execute(GameObject* object, Call call) {
    if (!object) return false;
    // Collected first: a handler may add components to its object. An object has only a few handlers, so
    // they are kept on the stack and delivering a tap allocates nothing.
    constexpr std::size_t InlineCount = 8;
    std::array<Handler*, InlineCount> inlineHandlers{};
    std::vector<Handler*> moreHandlers;
    std::size_t count = 0;
    for (std::size_t i = 0; i < object->componentCount(); ++i) {
        Component& component = object->GetComponentAt(i);
        if (!component.isActiveAndEnabled()) continue;
        auto* handler = dynamic_cast<Handler*>(&component);
        if (!handler) continue;
        if (count < InlineCount) {
            inlineHandlers[count] = handler;
        } else {
            moreHandlers.push_back(handler);
        }
        ++count;
    }
    for (std::size_t i = 0; i < count; ++i) {
        Handler* handler = i < InlineCount ? inlineHandlers[i] : moreHandlers[i - InlineCount];
        try {
            call(*handler);
        } catch (const std::exception& error) {
            Log::Error(error.what());
        } catch (...) {
            Log::Error("unknown error in a pointer event handler");
        }
    }
    return count > 0;
}

/// Executes on the nearest handler at or above `start`; returns the object that handled it, or null.
template <class Handler, class Call> GameObject* ExecuteHierarchy(GameObject* start, Call call) {
    GameObject* target = GetEventHandler<Handler>(start);
    if (target) Execute<Handler>(target, call);
    return target;
}

} // namespace ExecuteEvents

} // namespace Quorlan::Tapstride::Engine
