#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Engine {

class AnimatorController;
struct AnimatorState;

/// Plays the named states of an AnimatorController on its object and the objects below it (see
/// AnimatorController.h for what a state animates). Every frame the current state advances and its tracks
/// are written; a non-looping state that ends goes on to its `next` state, or holds its last frame.
///
/// When the animator becomes enabled on an active object it starts in the controller's default state, unless
/// a state was asked for since it was last disabled (Play from another component's OnEnable wins). While
/// disabled it writes nothing, so the animated values stay where they are.
class Animator final : public ComponentOf<Animator> {
public:
    Animator() = default;
    /// Copies the controller and settings, not the playback: a copy starts afresh when it is enabled.
    Animator(const Animator& other);

    /// The controller is a resource (Resources::LoadAnimatorController) and outlives the animator.
    [[nodiscard]] const AnimatorController* runtimeAnimatorController() const { return controller; }
    /// Starts the new controller's default state when the animator is running.
    void runtimeAnimatorController(const AnimatorController* value);

    /// Playback rate multiplier, 1 by default.
    [[nodiscard]] float speed() const { return speedValue; }
    void speed(float value) { speedValue = value; }
    /// True: advance with real time, so the animation runs while the game is paused (time scale 0).
    [[nodiscard]] bool unscaledTime() const { return unscaledTimeValue; }
    void unscaledTime(bool value) { unscaledTimeValue = value; }

    /// Starts the state from `normalizedTime` (0 = its beginning, 1 = its end), also when it is the current
    /// one, and writes its values at once. An unknown state is reported in the error log and changes nothing.
    void Play(std::string_view state, float normalizedTime = 0);
    /// Plays the state the controller names for the trigger (a warning for a trigger it does not know).
    void SetTrigger(std::string_view trigger);
    /// Plays the state the controller names for the bool's new value, when the value changes.
    void SetBool(std::string_view parameter, bool value);
    [[nodiscard]] bool GetBool(std::string_view parameter) const;

    /// The name of the state played now; empty when none.
    [[nodiscard]] const std::string& GetCurrentState() const;
    [[nodiscard]] bool IsInState(std::string_view state) const;
    /// True while the current state moves: looping, or not yet at its end.
    [[nodiscard]] bool IsPlaying() const;
    /// Seconds into the current state, and the same as a fraction of its length (past 1 once it ended).
    [[nodiscard]] float stateTime() const { return time; }
    [[nodiscard]] float normalizedTime() const;

    /// Advances the current state by `seconds` and writes its values; Update does this every frame.
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Enter(const AnimatorState& state, float startTime);
    void Apply() const;
    [[nodiscard]] bool Running() const;

    const AnimatorController* controller = nullptr;
    float speedValue = 1;
    bool unscaledTimeValue = false;

    const AnimatorState* current = nullptr;
    float time = 0;
    std::map<std::string, bool, std::less<>> bools;
};

} // namespace Quorlan::Tapstride::Engine
