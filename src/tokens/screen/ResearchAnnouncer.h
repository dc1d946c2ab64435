#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace Quorlan::Tapstride::Engine {
class AudioSource;
}

namespace Quorlan::Tapstride::Tokens {

/// Tells the player, once, that a research level is done: a message box naming the upgrade and the sound
/// of `Fanfare` (an editor field, may be null). A research that completes where the player cannot see it
/// (while the loading picture still covers the game after a launch, or while the game is in the background)
/// is announced as soon as the interface shows and the game has focus again.
///
/// Placed on the main interface canvas (or under it): the canvas being enabled is what "the interface
/// shows" means.
class ResearchAnnouncer final : public Engine::ComponentOf<ResearchAnnouncer> {
public:
    static constexpr const char* Pattern = "Research complete!\n{0} now earns twice as much.";

    Engine::AudioSource* Fanfare = nullptr;

    /// Completed levels not yet announced, by upgrade name.
    [[nodiscard]] const std::vector<std::string>& Pending() const { return pending; }

    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    [[nodiscard]] bool Seen() const;
    void Announce(const std::string& codeName) const;

    Engine::ObjectRef<Engine::AudioSource> fanfare;
    std::string running; // code name of the research under way, if any
    std::vector<std::string> pending;
    Engine::Subscription started;
    Engine::Subscription completed;
    bool focused = true;
    bool paused = false;
};

} // namespace Quorlan::Tapstride::Tokens
