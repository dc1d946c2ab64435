#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rewards/Popup_BoostOffer.h"

namespace Quorlan::Tapstride::Config {
class ConVarFloat;
}
namespace Quorlan::Tapstride::Engine {
class Image;
class Text;
struct Sprite;
} // namespace Quorlan::Tapstride::Engine

namespace Quorlan::Tapstride::Popups {

/// The account boost: one reward drawn at random from RewardsList each time the window opens (gold bars,
/// boxes, the value of 1000 taps, minutes of income or experience), taken once as it is, doubled for a
/// watched advert, or made five times as much for Cost gold bars.
///
/// However it closes, it writes "take_boostaccount", which sends the main screen's cash boost icon away
/// until its next interval. An empty list offers nothing: the window does not open. Main thread only.
class Popup_BoostAccount final : public Engine::ComponentOf<Popup_BoostAccount, BoostOfferPopup> {
public:
    enum class Rewards { GOLD = 0, BOXES = 1, CLICK_1000 = 2, MINUTES = 3, EXP = 4 };
    /// One offer of the list.
    struct RewardType {
        Rewards type = Rewards::GOLD;
        const Engine::Sprite* sprite = nullptr;
        int count = 0;
        /// What the count is of, under the amount ("minutes of income").
        std::string caption;
    };
    /// The item id every payment and charge of this window is reported under.
    static constexpr std::string_view ItemId = "5x boost window";

    Popup_BoostAccount() = default;

    // Editor fields, set by the scene builder; none is owned here.
    Engine::Text* Reward = nullptr;
    /// Under Reward: what the offer's count is of. May be null.
    Engine::Text* Caption = nullptr;
    Engine::Button* Get1xButton = nullptr;
    Engine::Button* Get2xButton = nullptr;
    Engine::Button* Get5xButton = nullptr;
    Engine::Image* Thumbnail = nullptr;
    std::vector<RewardType> RewardsList;

    void Income1x();
    void Income2x();
    void Income5x();
    /// Pays the drawn offer `multiplier` times; nothing when none was drawn.
    void AddReward(int multiplier);

    /// The offer drawn for this showing; null before the first.
    [[nodiscard]] const RewardType* ActualReward() const { return drawn ? &actualReward : nullptr; }
    /// "GOLD", "BOXES", ... as the advert request names them.
    [[nodiscard]] static std::string_view NameOf(Rewards type);
    /// The advert's description: "BoostAccount Type" + the type's name + " Count " + the count.
    [[nodiscard]] static std::string RequestFor(const RewardType& reward);

protected:
    void Awake() override;

    [[nodiscard]] bool CanOffer() override;
    void Prepare() override;
    [[nodiscard]] Engine::Button* AdvertButton() const override { return Get2xButton; }
    [[nodiscard]] Engine::Button* GoldButton() const override { return Get5xButton; }
    [[nodiscard]] Engine::Button* OtherButton() const override { return Get1xButton; }
    [[nodiscard]] std::string AdvertRequest() const override;
    [[nodiscard]] std::string GoldItemId() const override { return std::string(ItemId); }
    void PayAdvert() override { AddReward(2); }
    void PayGold() override { AddReward(5); }
    void Closed() override;

private:
    Config::ConVarFloat* cv_pointPerSecond = nullptr;
    RewardType actualReward;
    bool drawn = false;
    bool emptyReported = false;
};

} // namespace Quorlan::Tapstride::Popups
