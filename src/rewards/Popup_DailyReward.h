#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "rewards/DailyRewardDay.h"
#include "rewards/RewardBox.h"

namespace Quorlan::Tapstride::Engine {
class Button;
class GameObject;
} // namespace Quorlan::Tapstride::Engine
namespace Quorlan::Tapstride::Helpers::UI {
class IWindowStack;
}

namespace Quorlan::Tapstride::Popups {

/// The daily reward, shown once at the start of every run once privacy is settled: a grid of the cycle's
/// fifteen days, today's reward large, and a claim button. It closes at once when there is nothing to
/// claim (no first shoe chosen yet, claimed today already, or the date moved back before the last claim).
/// However it goes, its going marks the daily reward settled for this run ("dailyreward_taken") and opens
/// the welcome-back income.
///
/// The window is opened on the stack and closed through it. Main thread only.
class Popup_DailyReward final : public Engine::ComponentOf<Popup_DailyReward> {
public:
    /// Seconds between a claim and the window going, for the press and the reward display to show.
    static constexpr float CloseDelay = 0.2f;
    static constexpr const char* Source = "DailyReward";

    Popup_DailyReward() = default;
    Popup_DailyReward(const Popup_DailyReward&) = delete;

    // Editor fields, set by the scene builder; none is owned here.
    std::vector<RewardBox> Rewards;
    /// One day's cell: child 1 its image, child 2 the day label, child 3 the amount.
    const Engine::GameObject* CellTemplate = nullptr;
    Engine::GameObject* Grid = nullptr;
    /// Today's reward, large: child 1 its image, child 2 the amount.
    Engine::GameObject* TodayObject = nullptr;
    Engine::Button* ButtonClaimReward = nullptr;
    Helpers::UI::IWindowStack* Windows = nullptr;

    /// Pays today's reward once, announces it and closes the window shortly after.
    void ClaimReward();

    [[nodiscard]] const DailyRewardDay& Today() const { return today; }
    /// Whether the window decided anything this run (it goes once it has).
    [[nodiscard]] bool Settled() const { return settled; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void BuildGrid();
    /// Off the stack and gone; the offline income follows at once when `instant`.
    void Finish(bool instant);
    Engine::Routine FinishLater(float seconds, bool instant);

    DailyRewardDay today;
    std::int32_t TimeStampOffline = 0;
    bool InstantDestroy = false;
    bool decided = false;
    bool claimed = false;
    bool settled = false;
    Engine::Color halfVisible{1, 1, 1, 0.5f};
};

} // namespace Quorlan::Tapstride::Popups
