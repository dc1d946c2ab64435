#pragma once

#include <functional>
#include <memory>

#include "promo/PromoRedeemer.h"

namespace Quorlan::Tapstride::Promo {

/// The game's side of redeeming: the HTTP client, reachability and device id from the platform, the
/// server and its authority from "promo_server_url" and "promo_ca_file", the advert facade, income from
/// "dollars_per_second" and "accessories_bonus", payment into the player's account ("Promocodes"), and
/// messages in the game's message box, the reward on the shared reward display (Popup_Reward; a message
/// box in a scene without one). `closeWindows` closes the open windows after a payment.
[[nodiscard]] PromoHooks GamePromoHooks(std::function<void()> closeWindows);

/// The settings that name the server and its authority. They are not among the game's defaults (whose
/// list is fixed); a build or a test that points the game elsewhere adds them as string settings.
inline constexpr std::string_view ServerUrlKey = "promo_server_url";
inline constexpr std::string_view CaFileKey = "promo_ca_file";
/// The reference server on this machine.
inline constexpr const char* DefaultServerUrl = "https://127.0.0.1:8443";
/// The two settings when present, else the local reference server and the system's authorities.
[[nodiscard]] PromoServer PromoServerFromSettings();
[[nodiscard]] std::unique_ptr<PromoRedeemer> MakeGamePromoRedeemer(std::function<void()> closeWindows);
/// The picture the reward display shows with a payment.
[[nodiscard]] const char* RewardPicture(const PromoPayment& payment);
/// The text of the message box that announces a payment where there is no reward display: "+50 gold bars", "+1.500 cash".
[[nodiscard]] std::string AnnouncementFor(const PromoPayment& payment);

} // namespace Quorlan::Tapstride::Promo
