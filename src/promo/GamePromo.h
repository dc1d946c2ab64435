#pragma once

#include <functional>
#include <memory>

#include "promo/PromoRedeemer.h"

namespace Quorlan::Tapstride::Promo {

/// The game's side of redeeming: the HTTP client, reachability and device id from the platform, the
/// server and its authority from "promo_server_url" and "promo_ca_file", the advert facade, income from
/// "dollars_per_second" and "accessories_bonus", payment into the player's account ("Promocodes"), and
/// messages in the game's message box, the reward on the shared reward display (Popup_Reward; a message
/// box in a scene without one). An accepted reward not paid yet is kept in "promo_unpaid_reward" and saved
/// through the scene's save guard. `closeWindows` closes the open windows after a payment.
[[nodiscard]] PromoHooks GamePromoHooks(std::function<void()> closeWindows);

/// The settings that name the server (https://host[:port]) and the certificate file of the authority that
/// vouches for it (empty: the system's authorities). Both follow the remote settings; the authority is only
/// ever used to check the server, never to let an unchecked one through.
inline constexpr std::string_view ServerUrlKey = "promo_server_url";
inline constexpr std::string_view CaFileKey = "promo_ca_file";
/// The two settings as they are now.
[[nodiscard]] PromoServer PromoServerFromSettings();
[[nodiscard]] std::unique_ptr<PromoRedeemer> MakeGamePromoRedeemer(std::function<void()> closeWindows);
/// The picture the reward display shows with a payment.
[[nodiscard]] const char* RewardPicture(const PromoPayment& payment);
/// The text of the message box that announces a payment where there is no reward display: "+50 gold bars", "+1.500 cash".
[[nodiscard]] std::string AnnouncementFor(const PromoPayment& payment);

} // namespace Quorlan::Tapstride::Promo
