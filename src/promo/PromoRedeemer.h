#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ads/RewardAdRequest.h"
#include "promo/PromoReward.h"

namespace Quorlan::Tapstride::Platform {
class HttpRequest;
class IHttpClient;
} // namespace Quorlan::Tapstride::Platform

namespace Quorlan::Tapstride::Ads {
class IAdsManagement;
}

namespace Quorlan::Tapstride::Promo {

inline constexpr std::string_view NoInternetMessage = "You need internet connection";
inline constexpr std::string_view RedeemPath = "/games/tapstride/redeemcode.php";

/// Where codes are redeemed: the server's base address (https://host[:port]) and, when the server's
/// certificate comes from an authority of its own, that authority's certificate file.
struct PromoServer {
    std::string address;
    std::string caFile;
};

/// What redeeming needs from the rest of the game, so that the flow can be driven and checked alone.
struct PromoHooks {
    std::function<bool()> hasNetwork;
    std::function<std::string()> deviceId;
    std::function<Ads::IAdsManagement&()> ads;
    /// Income per second and the accessories' bonus, read when a reward is paid.
    std::function<double()> dollarsPerSecond;
    std::function<double()> accessoriesBonus;
    /// Pays, and returns the payment as the balance took it in (a cash gain counts double while the time
    /// boost runs), which is what the announcement then shows.
    std::function<PromoPayment(const PromoPayment&)> pay;
    std::function<void(const PromoPayment&)> announce;
    std::function<void(std::string_view)> showMessage;
    std::function<void()> closeWindows;
    /// The saved record of a reward the server accepted and the game has not paid ("" for none, see
    /// UnpaidPromoReward.h): read, and set.
    std::function<std::string()> unpaid;
    std::function<void(std::string)> keepUnpaid;
    /// Puts the game's whole state on disk now, in one transaction (nothing when saving is refused).
    std::function<void()> saveNow;
};

/// Redeeming one code at a time: checks what was typed, posts it with the device id, reads the answer,
/// pays (doubled after an advert). It belongs to the game, not to the window, so that a reward whose
/// answer arrives after the window closed, or whose advert ends after it, is still paid and announced.
///
/// The server has used the code up once it accepts it, so no accepted reward may live only in memory: one
/// that waits for its advert is kept in the save and saved at once, and a payment clears it in the same
/// save that holds the payment. A run that ends in between leaves the record, and the next start pays it
/// plainly (PayUnpaidFromLastRun); a run that ends before that save has neither, so nothing is paid twice.
class PromoRedeemer final : public Ads::RewardAdRequest {
public:
    PromoRedeemer(Platform::IHttpClient& http, PromoServer server, PromoHooks hooks);
    /// Asks `server` where to send each code, so that a server moved while the game runs is used from the next code on.
    PromoRedeemer(Platform::IHttpClient& http, std::function<PromoServer()> server, PromoHooks hooks);

    /// The window's two buttons: with or without the advert that doubles the reward.
    void UseCode(std::string_view typed, bool showAds);
    /// Once a frame: takes the answer when it has come.
    void Poll();
    /// A request is in flight; the window blocks its buttons meanwhile.
    [[nodiscard]] bool Connecting() const { return request != nullptr; }
    /// A reward accepted by the server is waiting for its advert to end.
    [[nodiscard]] bool AwaitingAdvert() const { return waiting.has_value(); }

    void OnAdWatched() override;
    void OnAdClosed() override;

    /// At the start of a run, once the game can pay and save: pays a reward the last run accepted and did
    /// not pay, plainly, announces it and clears its record in the same save. A record that cannot be read
    /// pays nothing, is logged and cleared. Leaves the open windows as they are.
    void PayUnpaidFromLastRun();

private:
    void Apply(std::string_view body, bool showAds);
    /// Pays and announces, then closes the windows.
    void GivePlayerReward(const Reward& reward);
    /// Pays, clears the kept record, saves, announces; false for a type that pays nothing.
    bool Pay(const Reward& reward);

    Platform::IHttpClient& http;
    std::function<PromoServer()> server;
    PromoHooks hooks;
    std::shared_ptr<const Platform::HttpRequest> request;
    bool requestShowsAds = false;
    std::optional<Reward> waiting;
};

} // namespace Quorlan::Tapstride::Promo
