/*
 * Turns the achievements JSON into an AchievmentContent, stopping at the first field that breaks a
 * rule. The pictures are read first because each achievement's tier list is then measured against
 * their number. Widget pointers stay null here; AchievmentManagement fills them when it builds the
 * rows.
 */
#include "achievements/AchievmentContent.h"

#include <string>

#include "collections/CollectionContent.h"
#include "engine/res/ContentReader.h"
#include "engine/res/Resources.h"

namespace Quorlan::Tapstride::Achievment {

AchievmentContent AchievmentContent::Load(std::string_view path) {
    Engine::ContentReader content(Engine::Resources::LoadJson(path), Skins::CollectionContent::FileOf(path));
    AchievmentContent loaded;
    for (const Engine::ContentReader& entry : content.Entries("tier_backgrounds"))
        loaded.TiersBackgrounds.push_back(Skins::CollectionContent::RequireSprite(entry, "sprite"));

    const auto nonEmpty = [](const std::string& text) { return !text.empty(); };
    for (const Engine::ContentReader& entry : content.Entries("achievments")) {
        AchievmentManagement::Achievment achievment;
        achievment.ConVarName = entry.Require<std::string>("convar", "a non-empty text", nonEmpty);
        achievment.Title = entry.Require<std::string>("title", "a non-empty text", nonEmpty);
        achievment.Description = entry.Require<std::string>("description", "a non-empty text", nonEmpty);
        achievment.Icon = Skins::CollectionContent::RequireSprite(entry, "icon");
        float previous = 0;
        for (const Engine::ContentReader& tierEntry : entry.Entries("tiers")) {
            AchievmentManagement::Tier tier;
            // Starting from 0, each target must exceed the one before, so 10, 50, 50 fails at the
            // third and a first target of 0 fails too. UpdateAchievment relies on rising targets
            // when it takes the first open tier as the next goal.
            tier.Count = tierEntry.Require<float>("count", "a target above the tier before",
                                                  [previous](float v) { return v > previous; });
            tier.GemReward = Skins::CollectionContent::RequireCount(tierEntry, "reward");
            previous = tier.Count;
            achievment.Tiers->push_back(tier);
        }
        if (achievment.Tiers->empty()) entry.Fail("tiers", "expected at least one tier");
        // The tier's index picks its picture, so 4 tiers with 3 pictures are refused.
        if (achievment.Tiers->size() > loaded.TiersBackgrounds.size())
            entry.Fail("tiers", "expected no more tiers than tier_backgrounds has pictures");
        loaded.Achievments.push_back(achievment);
    }
    return loaded;
}

} // namespace Quorlan::Tapstride::Achievment
