/*
 * Remembers which research is running and, once it completes, holds its code name until the player
 * can see the announcement. The name is noted at the start because the completion handler takes it
 * from `running`, not from the event. Update empties the queue in order of completion as soon as
 * the game has focus, is not paused and the canvas is enabled.
 */
#include "tokens/screen/ResearchAnnouncer.h"

#include <exception>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "shop/ShopObject.h"
#include "shop/UpgradeManagement.h"
#include "tokens/TokensManagement.h"
#include "ui/audio/GameSounds.h"
#include "ui/helpers/Message.h"

namespace Quorlan::Tapstride::Tokens {

void ResearchAnnouncer::Awake() {
    fanfare = Fanfare;
    TokensManagement& research = TokensManagement::Instance();
    // A research saved as running completes on the first frame, long before the loading picture goes.
    if (research.IsAnyUpgraded()) running = research.GetActualUpgrade();
    started = research.OnNewUpdateStart.Subscribe([this] {
        TokensManagement& manager = TokensManagement::Instance();
        if (manager.IsAnyUpgraded()) running = manager.GetActualUpgrade();
    });
    completed = research.OnUpdateCompleted.Subscribe([this] {
        // A completion with no noted start has no name to announce; clearing below also keeps a
        // repeated event from queuing the same research twice.
        if (running.empty()) return;
        pending.push_back(running);
        running.clear();
    });
}

void ResearchAnnouncer::OnDestroy() {
    started.Reset();
    completed.Reset();
}

void ResearchAnnouncer::OnApplicationFocus(bool hasFocus) {
    focused = hasFocus;
}

void ResearchAnnouncer::OnApplicationPause(bool isPaused) {
    paused = isPaused;
}

bool ResearchAnnouncer::Seen() const {
    if (!focused || paused) return false;
    const Engine::Canvas* canvas = gameObject().GetComponentInParent<Engine::Canvas>();
    return canvas != nullptr && canvas->enabled();
}

void ResearchAnnouncer::Update() {
    if (pending.empty() || !Seen()) return;
    // The queue is emptied before anything is shown, so a completion arriving meanwhile lands in
    // `pending` for a later frame and not in the list being walked.
    const std::vector<std::string> done = std::move(pending);
    pending.clear();
    for (const std::string& codeName : done)
        Announce(codeName);
}

void ResearchAnnouncer::Announce(const std::string& codeName) const {
    // The code name stands in when the catalogue has no such upgrade.
    std::string name = codeName;
    for (const Shop::ShopObject& upgrade : Shop::UpgradeManagement::Instance().GetElements())
        if (upgrade.CodeName == codeName) name = upgrade.Name;
    try {
        Helpers::UI::Message::ShowBox(Pattern, {name});
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("The research announcement could not be shown: ") + error.what());
    }
    Helpers::Audio::GameSounds::PlayOnce(fanfare.get());
}

} // namespace Quorlan::Tapstride::Tokens
