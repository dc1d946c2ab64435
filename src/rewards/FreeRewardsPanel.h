#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"
#include "rewards/FreeReward.h"

namespace Quorlan::Tapstride::Engine {
class AudioSource;
class GameObject;
} // namespace Quorlan::Tapstride::Engine

namespace Quorlan::Tapstride::Popups {

/// The free rewards as the content file "Rewards/free" lists them.
struct FreeRewardContent {
    static constexpr std::string_view Path = "Rewards/free";

    struct Offer {
        FreeReward::RewardType Type = FreeReward::RewardType::GOLD;
        std::string ConVar;
        std::string Sprite;
        int CountFree = 0;
        int CountAd = 0;
        int TimeFree = 0;
        int TimeAd = 0;
    };
    std::vector<Offer> Offers;

    /// Fails with a ContentError naming the entry and field of a mistake; a type whose key does not match
    /// ("GOLD" with "free_boxes_taken") is one.
    [[nodiscard]] static FreeRewardContent Load(std::string_view path = Path);
};

/// One row per offer under `parent`, stacked down from `firstCenter` (centres `rowStep` apart, measured
/// from the parent's top edge): the reward's picture, its amount, and the button that claims it. The rows
/// are named "Free_GOLD" / "Free_BOX"; each button carries its FreeReward, set up from the content.
std::vector<FreeReward*> BuildFreeRewardRows(Engine::GameObject& parent, const FreeRewardContent& content,
                                             Engine::Vector2 firstCenter, float rowStep, Engine::AudioSource* click);

} // namespace Quorlan::Tapstride::Popups
