#include "promo/PromoRedeemer.h"

#include "ads/IAdsManagement.h"
#include "ads/NotAdCachedException.h"
#include "engine/core/Log.h"
#include "platform/http/IHttpClient.h"
#include "promo/PromoAnswer.h"
#include "promo/PromoCodeCheck.h"

namespace Quorlan::Tapstride::Promo {

PromoRedeemer::PromoRedeemer(Platform::IHttpClient& client, PromoServer where, PromoHooks given)
    : PromoRedeemer(client, [fixed = std::move(where)] { return fixed; }, std::move(given)) {}

PromoRedeemer::PromoRedeemer(Platform::IHttpClient& client, std::function<PromoServer()> where, PromoHooks given)
    : http(client), server(std::move(where)), hooks(std::move(given)) {}

void PromoRedeemer::UseCode(std::string_view typed, bool showAds) {
    if (Connecting() || AwaitingAdvert()) return;
    if (!hooks.hasNetwork()) {
        hooks.showMessage(NoInternetMessage);
        return;
    }
    const PromoCodeCheck check = CheckPromoCode(typed);
    if (!check.message.empty()) {
        hooks.showMessage(check.message);
        return;
    }
    const PromoServer where = server();
    Platform::HttpRequestOptions options;
    options.CaFile = where.caFile;
    request = http.PostForm(where.address + std::string(RedeemPath),
                            {{"code", check.code}, {"device_id", hooks.deviceId()}}, options);
    requestShowsAds = showAds;
}

void PromoRedeemer::Poll() {
    if (!request || !request->IsDone()) return;
    const Platform::HttpResponse response = request->Response();
    request.reset();
    // A failed request says nothing; the player may simply try again.
    if (response.Succeeded) Apply(response.Body, requestShowsAds);
}

void PromoRedeemer::Apply(std::string_view body, bool showAds) {
    const PromoAnswer answer = ReadPromoAnswer(body);
    switch (answer.kind) {
    case PromoAnswer::Kind::Ignored: return;
    case PromoAnswer::Kind::WrongCode: hooks.showMessage(WrongCodeMessage); return;
    case PromoAnswer::Kind::AlreadyUsed: hooks.showMessage(AlreadyUsedMessage); return;
    case PromoAnswer::Kind::CodeInactive: hooks.showMessage(CodeInactiveMessage); return;
    case PromoAnswer::Kind::Reward: break;
    }
    const Reward reward{static_cast<CodeTypes>(answer.type), answer.count, showAds};
    if (!showAds) {
        GivePlayerReward(reward);
        return;
    }
    waiting = reward;
    try {
        hooks.ads().ShowRewardAd(this, "Promocode boost", true);
    } catch (const Ads::NotAdCachedException&) {
        // The server has used the code up for this device: without an advert it pays plainly.
        Engine::Log::Warning("No advert for a promo code the server accepted; paying it without doubling");
        OnAdClosed();
    }
}

void PromoRedeemer::OnAdWatched() {
    if (!waiting) return;
    const Reward reward = *waiting;
    waiting.reset();
    GivePlayerReward(reward);
}

void PromoRedeemer::OnAdClosed() {
    if (!waiting) return;
    Reward reward = *waiting;
    waiting.reset();
    reward.doubleReward = false;
    GivePlayerReward(reward);
}

void PromoRedeemer::GivePlayerReward(const Reward& reward) {
    const PromoPayment payment = PaymentFor(reward, hooks.dollarsPerSecond(), hooks.accessoriesBonus());
    if (payment.currency == PromoPayment::Currency::None) {
        hooks.showMessage(TooOldMessage);
    } else {
        hooks.pay(payment);
        hooks.announce(payment);
    }
    hooks.closeWindows();
}

} // namespace Quorlan::Tapstride::Promo
