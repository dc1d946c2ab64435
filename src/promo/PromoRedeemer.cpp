/*
 * Carries a code from the typed text to the payment. UseCode checks and posts it, Poll picks up
 * the finished request, and Apply either shows an error, pays at once or starts an advert. The
 * advert reports back through OnAdWatched or OnAdClosed, and both routes end in GivePlayerReward.
 * A reward left by an earlier run skips all of this and goes from its saved record straight to
 * Pay.
 */
#include "promo/PromoRedeemer.h"

#include "ads/IAdsManagement.h"
#include "ads/NotAdCachedException.h"
#include "engine/core/Log.h"
#include "platform/http/IHttpClient.h"
#include "promo/PromoAnswer.h"
#include "promo/PromoCodeCheck.h"
#include "promo/UnpaidPromoReward.h"

namespace Quorlan::Tapstride::Promo {

PromoRedeemer::PromoRedeemer(Platform::IHttpClient& client, PromoServer where, PromoHooks given)
    : PromoRedeemer(client, [fixed = std::move(where)] { return fixed; }, std::move(given)) {}

PromoRedeemer::PromoRedeemer(Platform::IHttpClient& client, std::function<PromoServer()> where, PromoHooks given)
    : http(client), server(std::move(where)), hooks(std::move(given)) {}

void PromoRedeemer::UseCode(std::string_view typed, bool showAds) {
    // There is one `waiting` reward and one saved record, so a second code accepted during an
    // advert would overwrite the first.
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
    // Asked for once per code, so the address and the certificate file come from the same reading
    // of the settings.
    const PromoServer where = server();
    Platform::HttpRequestOptions options;
    options.CaFile = where.caFile;
    request = http.PostForm(where.address + std::string(RedeemPath),
                            {{"code", check.code}, {"device_id", hooks.deviceId()}}, options);
    // Remembered with the request, because the answer arrives in a later Poll and does not say
    // which button was pressed.
    requestShowsAds = showAds;
}

void PromoRedeemer::Poll() {
    if (!request || !request->IsDone()) return;
    // The response is held by value, so it outlives the request released on the next line. With
    // the request gone, Connecting() is already false when Apply runs its hooks.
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
    // Must be set before the advert is asked for: both advert callbacks do nothing while it is
    // empty.
    waiting = reward;
    // On disk before the advert starts: whatever ends the run while it plays, the reward is not lost.
    // (A type this version cannot pay has nothing to keep.)
    if (std::string record = UnpaidRecord(reward); ReadUnpaidRecord(record)) {
        hooks.keepUnpaid(std::move(record));
        hooks.saveNow();
    }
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
    // Emptied before paying, so a second callback for the same advert, such as closed after
    // watched, pays nothing more.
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
    // A type this version cannot pay gets the message instead, and the windows close in either
    // case.
    if (!Pay(reward)) hooks.showMessage(TooOldMessage);
    hooks.closeWindows();
}

bool PromoRedeemer::Pay(const Reward& reward) {
    const PromoPayment payment = PaymentFor(reward, hooks.dollarsPerSecond(), hooks.accessoriesBonus());
    // Leaves before the hooks below, so nothing is credited, cleared, saved or announced.
    if (payment.currency == PromoPayment::Currency::None) return false;
    // The payment and the cleared record reach the disk in one save, or neither does.
    const PromoPayment credited = hooks.pay(payment);
    hooks.keepUnpaid({});
    hooks.saveNow();
    // Announces what was credited, not what was asked for, since the pay hook may return a
    // different cash amount.
    hooks.announce(credited);
    return true;
}

void PromoRedeemer::PayUnpaidFromLastRun() {
    const std::string record = hooks.unpaid();
    if (record.empty()) return;
    if (const std::optional<Reward> reward = ReadUnpaidRecord(record)) {
        Pay(*reward);
        return;
    }
    Engine::Log::Error("The promo reward kept from the last run cannot be read (\"" + record + "\"); it is dropped");
    hooks.keepUnpaid({});
}

} // namespace Quorlan::Tapstride::Promo
