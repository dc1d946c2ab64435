#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/ConVarValue.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Config {
class ConVar;
}

namespace Quorlan::Tapstride::Engine {
class Button;
class GameObject;
class Image;
class Text;
struct Sprite;
} // namespace Quorlan::Tapstride::Engine

namespace Quorlan::Tapstride::Achievment {

/// The achievements and their screen: each achievement watches one counter of the registry and pays gold
/// bars for pushing it past successive targets (its tiers). One row per achievement shows the current tier's
/// target, the progress towards it and a claim button; a claim pays the tier and moves the row on. While the
/// screen is closed, a tier coming within reach shows the Notification badge; opening the screen hides it.
///
/// The rows are built when the component wakes, so the scene builder wakes it with the main scene (its window
/// shown and hidden once) to have the badge follow the game from the start. A claimed tier and its gold are
/// written to the database together, at the moment of claiming.
class AchievmentManagement final : public Engine::ComponentOf<AchievmentManagement> {
public:
    /// One target and what reaching it pays.
    class Tier {
    public:
        float Count = 0;
        int GemReward = 0;
        bool Completed = false;
    };

    /// One achievement: its editor data (ConVarName to Tiers) and, once its row is built, the row's widgets.
    /// Copies share their tiers, so a claim seen through one copy is seen through all.
    struct Achievment {
        std::string ConVarName;
        std::string Title;
        const Engine::Sprite* Icon = nullptr;
        /// Says what to do; "{0}" stands for the current tier's target.
        std::string Description;
        std::shared_ptr<std::vector<Tier>> Tiers = std::make_shared<std::vector<Tier>>();

        Engine::Text* TitleText = nullptr;
        Engine::Text* SubtitleText = nullptr;
        Engine::Image* Fillbar = nullptr;
        Engine::Text* FillbarCounterText = nullptr;
        Engine::Button* ClaimButton = nullptr;
        Engine::Text* RewardCountText = nullptr;
        Engine::Image* TierLvl = nullptr;
        Engine::Image* AchievmentIcon = nullptr;
    };

    // Holds its subscriptions: placed by the scene builder, never copied from a template.
    AchievmentManagement() = default;
    AchievmentManagement(const AchievmentManagement&) = delete;
    AchievmentManagement& operator=(const AchievmentManagement&) = delete;

    /// The database's name of a completed tier: "<ConVarName>__tier__<index>".
    [[nodiscard]] static std::string CompletedTierName(std::string_view conVarName, std::size_t index);

    // Editor fields, set by the scene builder; none of the objects is owned here.
    Engine::GameObject* Destination = nullptr;
    const Engine::GameObject* Template = nullptr;
    /// One picture per tier index; at least as many as the longest tier list.
    std::vector<const Engine::Sprite*> TiersBackgrounds;
    Engine::GameObject* Notification = nullptr;
    std::vector<Achievment> Achievments;

    /// Redraws the row of the ConVar from `newValue`; listens to every watched ConVar.
    void UpdateAchievment(Config::ConVar& conVar, const Config::Value& oldValue, const Config::Value& newValue);
    /// Claims the current tier of the achievement watching `name`: records it and pays its gold in one
    /// transaction, then redraws the row. A claim the database refuses pays nothing and leaves the tier open.
    void TakeReward(const std::string& name);

    /// Whether some row's current tier is reached and waits to be claimed.
    [[nodiscard]] bool AnyClaimable() const;

    /// The achievements by watched ConVar, filled as the rows are built.
    [[nodiscard]] const std::map<std::string, Achievment, std::less<>>& AchievmentList() const { return achievments; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void BuildRow(Achievment& achievment, const std::vector<std::string>& completed);
    /// Writes the tier's row and the gold it pays in one transaction; false (logged) when refused.
    bool RecordClaim(const std::string& tierName, float reward, const std::string& name);
    [[nodiscard]] bool ScreenShown() const;

    std::map<std::string, Achievment, std::less<>> achievments;
    std::vector<Engine::Subscription> watching;
};

} // namespace Quorlan::Tapstride::Achievment
