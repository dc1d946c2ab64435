#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/EventHandlers.h"

namespace Quorlan::Tapstride::Helpers::UI {

namespace Detail {

/// The pointer handlers of ButtonExtended. They live a level below it because its events carry the same
/// names as the handler functions (OnPointerDown the event, OnPointerDown the handler), which one class
/// cannot declare twice.
class PointerEventForwarder : public Engine::Component,
                              public Engine::IPointerDownHandler,
                              public Engine::IPointerUpHandler,
                              public Engine::ISelectHandler,
                              public Engine::IBeginDragHandler {
public:
    void OnPointerDown(Engine::PointerEventData& eventData) final;
    void OnPointerUp(Engine::PointerEventData& eventData) final;
    void OnSelect(Engine::PointerEventData& eventData) final;
    void OnBeginDrag(Engine::PointerEventData& eventData) final;

protected:
    PointerEventForwarder() = default;
    PointerEventForwarder(const PointerEventForwarder&) = default;

    virtual void PointerDown() = 0;
    virtual void PointerUp() = 0;
    virtual void PointerSelect() = 0;
    virtual void BeginDrag() = 0;
};

} // namespace Detail

/// Publishes the pointer events of its element (down, up, select, begin drag) as events without
/// arguments, for screens that react to a press rather than a click.
class ButtonExtended final : public Engine::ComponentOf<ButtonExtended, Detail::PointerEventForwarder> {
public:
    /// The callback type of the four events.
    using OnPointer = Engine::Event<>::Handler;

    // Listeners belong to this element: a copy made by Instantiate starts with none.
    Engine::Event<> OnPointerDown;
    Engine::Event<> OnPointerUp;
    Engine::Event<> OnPointerSelect;
    Engine::Event<> OnBeginDragHandler;

private:
    void PointerDown() override;
    void PointerUp() override;
    void PointerSelect() override;
    void BeginDrag() override;
};

} // namespace Quorlan::Tapstride::Helpers::UI
