#pragma once

#include <cstdint>
#include <string>

#include "rewards/Popup_BoostOffer.h"

/// The time boost: for Duration seconds every cash gain of the player counts double (taps and income
/// alike), started for a watched advert or for Cost gold bars. A boost still running is started again from
/// now, not lengthened. The boost lives only in "gold_multiplier_time" (its end, saved), so it outlasts a
/// restart.
///
/// However it closes, it writes "take_boosttime", which sends the main screen's time boost icon away until
/// its next interval. Main thread only.
class Popup_BoostTime final
    : public Quorlan::Tapstride::Engine::ComponentOf<Popup_BoostTime, Quorlan::Tapstride::Popups::BoostOfferPopup> {
public:
    Popup_BoostTime() = default;

    // Editor fields, set by the scene builder; none is owned here.
    /// Seconds of doubling.
    std::int32_t Duration = 600;
    Quorlan::Tapstride::Engine::Button* DoubleTimeWatchAd = nullptr;
    Quorlan::Tapstride::Engine::Button* DoubleTimeGold = nullptr;

    void Income2x();
    void Income5x();
    /// Starts the boost: "gold_multiplier_time" = now + Duration. The multiplier changes nothing.
    void AddReward(int multiplier = 2);

protected:
    [[nodiscard]] bool GoldOfferOpen() const override;
    [[nodiscard]] Quorlan::Tapstride::Engine::Button* AdvertButton() const override { return DoubleTimeWatchAd; }
    [[nodiscard]] Quorlan::Tapstride::Engine::Button* GoldButton() const override { return DoubleTimeGold; }
    [[nodiscard]] std::string AdvertRequest() const override { return "TimeBoost"; }
    [[nodiscard]] std::string GoldItemId() const override { return "Time boost"; }
    void PayAdvert() override { AddReward(); }
    void PayGold() override { AddReward(); }
    void Closed() override;
};
