/*
 * Loads the list of free rewards from JSON and builds a row of interface objects with a FreeReward
 * button for each. Load checks the fields and ties the saved key to the reward type;
 * BuildFreeRewardRows then copies each offer into its component while the button object is
 * inactive. The caller gets pointers to those components in the order of the content. Windows and
 * Announce are not filled here and keep their empty defaults until the caller sets them.
 */
#include "rewards/FreeRewardsPanel.h"

#include "engine/res/ContentReader.h"
#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/kit/Kit.h"

namespace Quorlan::Tapstride::Popups {

namespace {

constexpr Engine::Vector2 RowSize{528, 104};
constexpr Engine::Vector2 ButtonSize{172, 72};


} // namespace

FreeRewardContent FreeRewardContent::Load(std::string_view path) {
    Engine::ContentReader content(Engine::Resources::LoadJson(path), std::string(path) + ".json");
    FreeRewardContent loaded;
    auto positive = [](int value) { return value > 0; };
    for (const Engine::ContentReader& entry : content.Entries("rewards")) {
        Offer offer;
        const auto type = entry.Require<std::string>("type", "GOLD or BOX",
                                                     [](const std::string& t) { return t == "GOLD" || t == "BOX"; });
        offer.Type = type == "GOLD" ? FreeReward::RewardType::GOLD : FreeReward::RewardType::BOX;
        // The key follows from the type, so the type has to be read first. A GOLD entry is
        // accepted only with free_gold_taken; with the boxes' key it would read and restart the
        // other reward's cooldown.
        const char* key = offer.Type == FreeReward::RewardType::GOLD ? "free_gold_taken" : "free_boxes_taken";
        offer.ConVar = entry.Require<std::string>("convar", std::string("\"") + key + "\" for " + type,
                                                  [key](const std::string& k) { return k == key; });
        offer.Sprite = entry.Require<std::string>("sprite");
        offer.CountFree = entry.Require<int>("free", "a positive whole number", positive);
        offer.CountAd = entry.Require<int>("advert", "a positive whole number", positive);
        offer.TimeFree = entry.Require<int>("free_cooldown", "a positive number of seconds", positive);
        offer.TimeAd = entry.Require<int>("advert_cooldown", "a positive number of seconds", positive);
        loaded.Offers.push_back(std::move(offer));
    }
    return loaded;
}

std::vector<FreeReward*> BuildFreeRewardRows(Engine::GameObject& parent, const FreeRewardContent& content,
                                             Engine::Vector2 firstCenter, float rowStep, Engine::AudioSource* click) {
    std::vector<FreeReward*> rewards;
    Engine::Vector2 center = firstCenter;
    for (const FreeRewardContent::Offer& offer : content.Offers) {
        Engine::GameObject& row =
            Kit::Place(parent, std::string("Free_") + FreeReward::NameOf(offer.Type), center, RowSize, Kit::Anchor::top);
        Kit::Card(row, Kit::Sprites::RowPanel);
        Kit::Icon(Kit::Place(row, "Icon", {56, RowSize.y / 2}, {72, 72}), offer.Sprite);
        Engine::GameObject& count = Kit::Place(row, "Count", {170, RowSize.y / 2}, {120, 60});
        // Starts empty; FreeReward writes the amount, which can differ between the free claim and
        // the advert.
        Engine::Text& countText = Kit::Label(count, "", Kit::Type::Large, Kit::Palette::TextOnLight,
                                             Engine::TextAnchor::MiddleLeft, Kit::Weight::Bold);

        Engine::GameObject& claim =
            Kit::Place(row, "Claim", {-100, RowSize.y / 2}, ButtonSize, Kit::Anchor::bottomRight);
        // Comes before the reward is added, as FreeReward looks for the Button on this object
        // once, when it wakes.
        Kit::PrimaryButton(claim, click);
        Engine::Text& label = Kit::Label(Kit::Fill(claim, "Label", {}), "", Kit::Type::Body, Kit::Palette::TextOnDark,
                                         Engine::TextAnchor::MiddleCenter, Kit::Weight::Bold);

        // Set before the row wakes: the reward reads its key and publishes its cooldown when created.
        const bool wasActive = claim.activeSelf();
        claim.SetActive(false);
        auto& reward = claim.AddComponent<FreeReward>();
        reward.Reward_Type = offer.Type;
        reward.Reward = Engine::Resources::LoadSprite(offer.Sprite);
        reward.CountFree = offer.CountFree;
        reward.CountAd = offer.CountAd;
        reward.CountText = &countText;
        reward.Text = &label;
        reward.ConVar = offer.ConVar;
        reward.TimeFree = offer.TimeFree;
        reward.TimeAd = offer.TimeAd;
        // The reward can wake from here on, with all the fields above in place. Restoring the
        // earlier state instead of forcing true keeps a button inactive if it was so before.
        claim.SetActive(wasActive);
        rewards.push_back(&reward);
        // Up is positive, so a step down subtracts: from y = -80 with a rowStep of 120 the rows
        // sit at -80, -200 and -320.
        center.y -= rowStep;
    }
    return rewards;
}

} // namespace Quorlan::Tapstride::Popups
