#include "promo/GamePromo.h"

#include "ads/AdsManagement.h"
#include "config/Settings.h"
#include "engine/res/Resources.h"
#include "platform/Services.h"
#include "platform/device/IDevice.h"
#include "platform/http/IHttpClient.h"
#include "platform/network/IReachability.h"
#include "player/PlayerAccount.h"
#include "promo/UnpaidPromoReward.h"
#include "rewards/CashCredit.h"
#include "rewards/Popup_Reward.h"
#include "save/SaveGuard.h"
#include "ui/helpers/Message.h"

namespace Quorlan::Tapstride::Promo {

std::string AnnouncementFor(const PromoPayment& payment) {
    // Amounts under a thousand end in a blank where the magnitude letter would be.
    std::string amount = payment.shown;
    while (!amount.empty() && amount.back() == ' ') amount.pop_back();
    switch (payment.currency) {
    case PromoPayment::Currency::Gold: return "+" + amount + " gold bars";
    case PromoPayment::Currency::Boxes: return "+" + amount + " boxes";
    case PromoPayment::Currency::Cash: return "+" + amount + " cash";
    case PromoPayment::Currency::None: break;
    }
    return {};
}

const char* RewardPicture(const PromoPayment& payment) {
    switch (payment.currency) {
    case PromoPayment::Currency::Gold: return "sprites/icons/gold_bar_128";
    case PromoPayment::Currency::Boxes: return "sprites/icons/box_128";
    default: return "sprites/icons/cash_128";
    }
}

PromoHooks GamePromoHooks(std::function<void()> closeWindows) {
    PromoHooks hooks;
    hooks.hasNetwork = [] {
        return Platform::Services::Current().Reachability().Current() != Platform::NetworkReachability::NotReachable;
    };
    hooks.deviceId = [] { return Platform::Services::Current().Device().UniqueIdentifier(); };
    hooks.ads = []() -> Ads::IAdsManagement& { return Ads::AdsManagement::Instance(); };
    hooks.dollarsPerSecond = [] { return static_cast<double>(Config::Settings::Instance().getFloat("dollars_per_second")); };
    hooks.accessoriesBonus = [] { return static_cast<double>(Config::Settings::Instance().getFloat("accessories_bonus")); };
    hooks.pay = [](const PromoPayment& payment) {
        PromoPayment credited = payment;
        Player::PlayerAccount* account = Player::PlayerAccount::Instance();
        if (!account) return credited;
        switch (payment.currency) {
        case PromoPayment::Currency::Cash:
            credited.cash = Rewards::CreditCash(*account, payment.cash);
            credited.shown = CashShown(credited.cash);
            break;
        case PromoPayment::Currency::Gold: account->AddGold(payment.whole, Player::ItemType::Other, PromoItemId); break;
        case PromoPayment::Currency::Boxes: account->AddBoxes(payment.whole, Player::ItemType::Other, PromoItemId); break;
        case PromoPayment::Currency::None: break;
        }
        return credited;
    };
    // The shared reward display of the main scene, with the reward's picture; a message box where there
    // is none (a scene without it), so that a payment is never silent.
    // The picture is held with the hooks, as long as the display may show it.
    auto picture = std::make_shared<Engine::SpriteHandle>();
    hooks.announce = [picture](const PromoPayment& payment) {
        if (Popups::Popup_Reward* display = Popups::Popup_Reward::Instance()) {
            *picture = Engine::Resources::LoadSprite(RewardPicture(payment));
            display->ShowReward(picture->get(), payment.shown);
        } else {
            Helpers::UI::Message::ShowBox(AnnouncementFor(payment));
        }
    };
    hooks.showMessage = [](std::string_view message) { Helpers::UI::Message::ShowBox(message); };
    hooks.closeWindows = std::move(closeWindows);
    hooks.unpaid = [] { return Config::Settings::Instance().getString(UnpaidRewardKey); };
    hooks.keepUnpaid = [](std::string record) { Config::Settings::Instance().setValue(UnpaidRewardKey, std::move(record)); };
    // A whole save rather than the one row: a payment's balances are only sound on disk together with
    // everything bought from them, in the other tables. The guard also keeps a save from being written
    // over one that failed to load, and after the save was wiped.
    hooks.saveNow = [] {
        if (Save::SaveGuard* guard = Save::SaveGuard::Instance()) guard->SaveGame();
    };
    return hooks;
}

PromoServer PromoServerFromSettings() {
    const Config::Settings& settings = Config::Settings::Instance();
    return {settings.getString(ServerUrlKey), settings.getString(CaFileKey)};
}

std::unique_ptr<PromoRedeemer> MakeGamePromoRedeemer(std::function<void()> closeWindows) {
    return std::make_unique<PromoRedeemer>(Platform::Services::Current().HttpClient(),
                                           std::function<PromoServer()>(PromoServerFromSettings),
                                           GamePromoHooks(std::move(closeWindows)));
}

} // namespace Quorlan::Tapstride::Promo
