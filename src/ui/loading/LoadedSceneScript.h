#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace Quorlan::Tapstride::Config {
class Settings;
}

/// The main scene's start-up: behind the still-hidden interface it lets the avatar window build itself
/// once, releases the loading screen and opens the privacy step (which leads to the daily reward); it asks
/// for a rating two minutes in when the player qualifies; and every frame it lets the research manager
/// notice finished research.
///
/// A window left unassigned is skipped, as is a missing loading screen (the scene started on its own).
/// Main thread only.
class LoadedSceneScript final : public Quorlan::Tapstride::Engine::ComponentOf<LoadedSceneScript> {
public:
    /// Seconds before the avatar window flashes, and how long it stays.
    static constexpr float FirstWindowsDelay = 1.0f;
    static constexpr float AvatarFlashSeconds = 0.1f;
    /// Seconds after start before the rating window opens.
    static constexpr float RateAppDelay = 120.0f;
    /// What a player must have reached before being asked for a rating.
    static constexpr int RateAppMinimumLaunches = 3;
    static constexpr int RateAppMinimumLevel = 4;
    static constexpr long RateAppMinimumSecondsSinceFirstOpen = 3 * 60 * 60;

    // Editor fields: window objects of the scene (any may be null). They live elsewhere in the scene and
    // are reached from routines seconds later, so a window destroyed meanwhile reads as null.
    Quorlan::Tapstride::Engine::ObjectRef<Quorlan::Tapstride::Engine::GameObject> WindowRateApp;
    Quorlan::Tapstride::Engine::ObjectRef<Quorlan::Tapstride::Engine::GameObject> WindowPrivacy;
    Quorlan::Tapstride::Engine::ObjectRef<Quorlan::Tapstride::Engine::GameObject> WindowAvatar;

    /// The settings registry, taken when the component is created.
    Quorlan::Tapstride::Config::Settings* settings = nullptr;

    /// Releases the loading screen, if there is one, and shows the privacy step.
    void End();

    /// Whether this run should ask for a rating: not rated yet, a readable "first_open" at least three hours
    /// ago, the third launch or later, level 4 or more.
    [[nodiscard]] bool ShouldAskForRating() const;

protected:
    void Awake() override;
    void Update() override;

private:
    Quorlan::Tapstride::Engine::Routine RateApp();
    /// Set once the research manager could not be made (its database cannot be opened): the check is not
    /// tried again every frame, each try logging the same failure.
    bool researchUnavailable = false;
    Quorlan::Tapstride::Engine::Routine FirstWindows();
};
