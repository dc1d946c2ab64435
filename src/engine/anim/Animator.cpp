/*
 * Plays one controller state at a time, writing samples of its tracks to the animator's object and
 * the objects its paths name. Triggers and bools are resolved to state names and go through Play;
 * Play, a newly set controller and OnEnable start a state with Enter, while Update moves the clock
 * through Advance. Both routes write through Apply, which samples at the current time. `current`
 * keeps the address of a state between frames, so that state must stay in place while it is set.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Quorlan::Tapstride::Engine {

namespace {

// GetCurrentState returns a reference, so without a state it needs an empty string that outlives
// the call.
const std::string noState;

void ApplyTrack(GameObject& target, AnimatedProperty property, const AnimationValue& v) {
    RectTransform& rect = target.rectTransform();
    switch (property) {
    case AnimatedProperty::LocalScale:
        rect.localScale({v[0], v[1]});
        return;
    case AnimatedProperty::AnchoredPosition:
        rect.anchoredPosition({v[0], v[1]});
        return;
    case AnimatedProperty::SizeDelta:
        rect.sizeDelta({v[0], v[1]});
        return;
    case AnimatedProperty::LocalRotation:
        rect.localRotation(v[0]);
        return;
    case AnimatedProperty::Color:
        if (Graphic* graphic = target.GetComponent<Graphic>()) {
            graphic->color(Color(v[0], v[1], v[2], v[3]));
        }
        return;
    case AnimatedProperty::Alpha:
        if (Graphic* graphic = target.GetComponent<Graphic>()) {
            // The colour is read back first so that red, green and blue keep what the graphic or
            // an earlier Color track gave them.
            Color colour = graphic->color();
            colour.a = v[0];
            graphic->color(colour);
        }
        return;
    case AnimatedProperty::CanvasGroupAlpha:
        if (CanvasGroup* group = target.GetComponent<CanvasGroup>()) {
            group->alpha(v[0]);
        }
        return;
    case AnimatedProperty::Active: {
        bool active = v[0] > 0.5F;
        // Activation runs callbacks, so only a change is written.
        if (target.activeSelf() != active) {
            target.SetActive(active);
        }
        return;
    }
    }
}

} // namespace

// A copy takes the controller and the two settings but not the playback: the state, its time and
// the bools stay with the original.
Animator::Animator(const Animator& other)
    : ComponentOf<Animator>(other), controller(other.controller), speedValue(other.speedValue),
      unscaledTimeValue(other.unscaledTimeValue) {}

void Animator::runtimeAnimatorController(const AnimatorController* value) {
    controller = value;
    current = nullptr;
    time = 0;
    // Bool values belong to the old controller's run and are not carried over. If the animator is
    // not running, the state stays null and OnEnable enters the default one.
    bools.clear();
    if (Running() && controller != nullptr) {
        if (const AnimatorState* start = controller->FindState(controller->defaultState())) {
            Enter(*start, 0);
        }
    }
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const AnimatorState* found = controller != nullptr ? controller->FindState(state) : nullptr;
    if (found == nullptr) {
        Log::Error("Animator on '" + gameObject().name() + "' has no state '" + std::string(state) + "'" +
                   (controller != nullptr ? " in " + controller->name() : std::string(" (no controller)")));
        return;
    }
    // The start is a fraction of the state's length: 0.5 in a state of 2 seconds starts at 1
    // second. Playing the current state again restarts it.
    Enter(*found, std::max(normalizedTime, 0.0F) * found->length);
}

void Animator::SetTrigger(std::string_view trigger) {
    const std::string* target = controller != nullptr ? controller->TriggerTarget(trigger) : nullptr;
    if (target == nullptr) {
        Log::Warning("Animator on '" + gameObject().name() + "' has no trigger '" + std::string(trigger) + "'");
        return;
    }
    Play(*target);
}

void Animator::SetBool(std::string_view parameter, bool value) {
    // Only a change plays the target state, so setting the same value each frame does not restart
    // it. A parameter that was never set counts as changed even by false, although GetBool already
    // reads false for it.
    auto found = bools.find(parameter);
    if (found != bools.end() && found->second == value) {
        return;
    }
    bools.insert_or_assign(std::string(parameter), value);
    if (const std::string* target = controller != nullptr ? controller->BoolTarget(parameter, value) : nullptr) {
        Play(*target);
    }
}

bool Animator::GetBool(std::string_view parameter) const {
    auto found = bools.find(parameter);
    return found != bools.end() && found->second;
}

const std::string& Animator::GetCurrentState() const { return current != nullptr ? current->name : noState; }

bool Animator::IsInState(std::string_view state) const { return current != nullptr && current->name == state; }

bool Animator::IsPlaying() const { return current != nullptr && (current->loop || time < current->length); }

float Animator::normalizedTime() const {
    if (current == nullptr) {
        return 0;
    }
    // A state without length counts as finished, which also avoids dividing by zero.
    return current->length > 0 ? time / current->length : 1.0F;
}

void Animator::OnEnable() {
    if (current == nullptr && controller != nullptr) {
        if (const AnimatorState* start = controller->FindState(controller->defaultState())) {
            Enter(*start, 0);
        }
    } else if (current != nullptr) {
        Apply();
    }
}

void Animator::OnDisable() {
    // Enabled again, it starts over from the default state (or from a state asked for meanwhile).
    current = nullptr;
    time = 0;
}

void Animator::Update() { Advance((unscaledTimeValue ? Time::unscaledDeltaTime() : Time::deltaTime()) * speedValue); }

void Animator::Advance(float seconds) {
    if (current == nullptr) {
        return;
    }
    // Taken before the clock moves: a state that reaches its end in this step still needs its last
    // frame written, while one that was there before does not.
    bool wasHeld = !current->loop && time >= current->length;
    time += seconds * current->speed;
    // Follow `next` links while the time runs past ends; a chain that loops back on itself within one
    // frame stops after a bounded number of hops rather than spinning.
    bool moved = false;
    for (int hops = 0; hops < 16 && !current->loop && time >= current->length && !current->next.empty(); ++hops) {
        const AnimatorState* next = controller->FindState(current->next);
        if (next == nullptr) {
            break;
        }
        // The ending state's last frame is written first: the next state may not animate everything it did.
        Apply();
        // Dividing by the old speed turns the excess back into unscaled seconds, so no time is
        // lost in the change. An excess of 0.2 at speed 2 is 0.1 seconds, and a next state at
        // speed 0.5 starts at 0.05.
        float overflow = (time - current->length) / current->speed;
        current = next;
        time = overflow * current->speed;
        moved = true;
        if (current->loop || time < current->length) {
            break;
        }
    }
    if (current->loop && current->length > 0) {
        // The remainder keeps the phase across the wrap: 2.5 in a loop of length 2 continues at
        // 0.5.
        time = std::fmod(time, current->length);
    } else if (wasHeld && !moved) {
        // Held on its last frame, which is already written.
        return;
    }
    Apply();
}

void Animator::Enter(const AnimatorState& state, float startTime) {
    current = &state;
    time = startTime;
    // Missing targets are reported once on entry, because Apply runs every frame of a playing
    // state and skips them silently.
    for (const AnimationTrack& track : state.tracks) {
        if (!track.path.empty() && gameObject().Find(track.path) == nullptr) {
            Log::Error("Animator on '" + gameObject().name() + "': state '" + state.name + "' animates '" + track.path +
                       "', which is not there");
        }
    }
    if (Running()) {
        Apply();
    }
}

void Animator::Apply() const {
    if (current == nullptr) {
        return;
    }
    // Time may run past the end of a state that does not loop; capping it holds the last frame and
    // ignores track keys beyond the state's length.
    float sampleTime = current->loop ? time : std::min(time, current->length);
    for (const AnimationTrack& track : current->tracks) {
        // Looked up by path on each write rather than cached, so a child added or removed during
        // the state is taken into account.
        GameObject* target = track.path.empty() ? &gameObject() : gameObject().Find(track.path);
        if (target != nullptr) {
            ApplyTrack(*target, track.property, track.Sample(sampleTime));
        }
    }
}

bool Animator::Running() const { return isActiveAndEnabled(); }

} // namespace Quorlan::Tapstride::Engine
