/*
 * Turns engine pointer callbacks into events without arguments in two steps: the forwarder drops
 * the event data and calls a virtual hook, whose override in ButtonExtended raises the matching
 * event.
 */
#include "ui/helpers/ButtonExtended.h"

namespace Quorlan::Tapstride::Helpers::UI {

namespace {
// An event nobody listens to is skipped.
void Raise(const Engine::Event<>& event) {
    if (event.HasListeners()) event.Invoke();
}
} // namespace

void Detail::PointerEventForwarder::OnPointerDown(Engine::PointerEventData&) { PointerDown(); }
void Detail::PointerEventForwarder::OnPointerUp(Engine::PointerEventData&) { PointerUp(); }
void Detail::PointerEventForwarder::OnSelect(Engine::PointerEventData&) { PointerSelect(); }
void Detail::PointerEventForwarder::OnBeginDrag(Engine::PointerEventData&) { BeginDrag(); }

void ButtonExtended::PointerDown() { Raise(OnPointerDown); }
void ButtonExtended::PointerUp() { Raise(OnPointerUp); }
void ButtonExtended::PointerSelect() { Raise(OnPointerSelect); }
void ButtonExtended::BeginDrag() { Raise(OnBeginDragHandler); }

} // namespace Quorlan::Tapstride::Helpers::UI
