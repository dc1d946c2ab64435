#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Quorlan::Tapstride::Engine {
struct Sprite;
}

namespace Quorlan::Tapstride::Popups {

enum class RewardType { CASH = 0, BOXES = 1, GOLD = 2, EXP = 3 };

/// One reward of the daily cycle: cash counted in hours of the current income, or a number of boxes, gold
/// bars or experience points.
struct RewardBox {
    /// Where the cycle's content lives under assets/.
    static constexpr std::string_view ContentPath = "Rewards/daily";

    RewardType Type = RewardType::CASH;
    const Engine::Sprite* Sprite = nullptr;
    std::int32_t Count = 0;

    /// Cash: income per second × 3600 × Count × the accessories bonus. Zero for the other kinds.
    [[nodiscard]] float CashAmount() const;
    /// What a cell and today's display show: the cash amount ("$3.6K"), or the count.
    [[nodiscard]] std::string AmountText() const;
    /// A cash amount as the cells show it ("$3.6K").
    [[nodiscard]] static std::string CashText(float amount);
    /// Pays the reward through the player account, `source` naming it for analytics, and returns what the
    /// player got as the reward display shows it: the cash credited (doubled while the time boost runs),
    /// or the count.
    std::string GiveReward(std::string_view source) const;

    /// The cycle as the content file lists it, in order. Raises Engine::ContentError naming the entry when
    /// an entry has an unknown type or a count below 1.
    static std::vector<RewardBox> LoadCycle(std::string_view path = ContentPath);
};

} // namespace Quorlan::Tapstride::Popups
