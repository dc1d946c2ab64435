/*
 * Collects scripted input in pending until Poll hands it over. Pointer, key and app events sit in
 * separate lists, so their order is kept within a kind but not between kinds. Text and scroll each
 * add up to one value.
 */
#include "engine/backend/ScriptedInputSource.h"

namespace Quorlan::Tapstride::Engine {

// Appends instead of assigning, so events already in the target stay ahead of the scripted ones.
void ScriptedInputSource::Poll(BackendEvents& into) {
    into.pointers.insert(into.pointers.end(), pending.pointers.begin(), pending.pointers.end());
    into.keys.insert(into.keys.end(), pending.keys.begin(), pending.keys.end());
    into.text += pending.text;
    into.app.insert(into.app.end(), pending.app.begin(), pending.app.end());
    into.scroll += pending.scroll;
    // Without this the next poll would deliver the same events again.
    pending.Clear();
}

void ScriptedInputSource::Press(Vector2 position, int pointerId, int button) {
    pending.pointers.push_back({PointerEventType::Down, pointerId, position, button});
}

void ScriptedInputSource::Move(Vector2 position, int pointerId, int button) {
    pending.pointers.push_back({PointerEventType::Move, pointerId, position, button});
}

void ScriptedInputSource::Release(Vector2 position, int pointerId, int button) {
    pending.pointers.push_back({PointerEventType::Up, pointerId, position, button});
}

void ScriptedInputSource::Cancel(Vector2 position, int pointerId) {
    pending.pointers.push_back({PointerEventType::Cancel, pointerId, position, 0});
}

void ScriptedInputSource::Key(KeyCode key, bool down) {
    pending.keys.push_back({key, down});
}

void ScriptedInputSource::Type(std::string_view utf8) {
    pending.text += utf8;
}

void ScriptedInputSource::Scroll(Vector2 notches) {
    // Two calls with (0, 1) before a poll arrive as one scroll of (0, 2).
    pending.scroll += notches;
}

void ScriptedInputSource::App(AppEvent event) {
    pending.app.push_back(event);
}

} // namespace Quorlan::Tapstride::Engine
