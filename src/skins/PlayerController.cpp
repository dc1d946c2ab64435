#include "skins/PlayerController.h"

#include <exception>
#include <string>

#include "accessories/AccessoriesManagement.h"
#include "config/GameSession.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "skins/Skin.h"
#include "skins/SkinManagement.h"

namespace Quorlan::Tapstride::Player {

PlayerController* PlayerController::Instance() {
    return Config::GameSession::PublishedCurrent<PlayerController>();
}

void PlayerController::SetShow(Skins::Skin& skin) {
    if (Shoe != nullptr) {
        Shoe->sprite(skin.GetSprite());
    }
    actual_skin = &skin;
}

void PlayerController::Awake() {
    // First, so that the skins' registration can put each pack's default skin on this sneaker.
    Config::GameSession::Get().Publish(this);
    // The accessories first: they bring the income multiplier to its saved worth. A collection that cannot
    // be registered is reported and stays uninitialised (and unsaved); it does not cost the other one.
    try {
        Accessories::AccessoriesManagement::Instance().RegisterSkins();
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("Accessories not registered: ") + error.what());
    }
    try {
        Skins::SkinManagement::Instance().RegisterSkins();
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("Skins not registered: ") + error.what());
    }
}

void PlayerController::OnDestroy() {
    Config::GameSession::WithdrawCurrent(this);
}

} // namespace Quorlan::Tapstride::Player
