/*
 * Takes a request through the address limit, the form checks, the device limit and the code's
 * shape before it asks the store; the first check that fails decides the response. handle() holds
 * no lock itself: the limiters and the store do their own locking.
 */
#include "RedeemService.h"

#include "DeviceHash.h"
#include "Protocol.h"

#include <chrono>

namespace promo {

RedeemService::RedeemService(CodeStore& store, RedeemLimits limits, UnixClock clock)
    : m_store(store), m_limits(limits), m_clock(std::move(clock)),
      m_byAddress(limits.addressPerMinute, limits.addressBurst), m_byDevice(limits.devicePerMinute, limits.deviceBurst)
{
    if (!m_clock) {
        // Wall-clock seconds since the Unix epoch, because the store compares this number with a
        // code's expiry.
        m_clock = [] {
            return std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                .count();
        };
    }
}

RedeemResponse RedeemService::handle(const RedeemRequest& request)
{
    RedeemResponse response;
    if (!m_byAddress.allow(request.address)) {
        response.status = 429;
        return response;
    }
    // The length is checked before hashing, so an oversized id costs no hash. These refusals leave
    // deviceHash empty, but have already used a token of the address.
    if (!request.code || !request.deviceId || request.deviceId->empty() ||
        request.deviceId->size() > m_limits.maxDeviceIdLength) {
        response.status = 400;
        return response;
    }
    // Set before the device limit so that a 429 can still be logged with its device.
    response.deviceHash = hashDeviceId(*request.deviceId);
    // Wrong codes use up tokens too, which slows guessing: with the default burst of 5, a sixth
    // request at once gets 429.
    if (!m_byDevice.allow(response.deviceHash)) {
        response.status = 429;
        return response;
    }
    // A code the game could never send is no code: no need to ask the database.
    if (!isWellFormedCode(*request.code)) {
        response.body = kWrongCode;
        return response;
    }
    try {
        const Redemption redemption = m_store.redeem(*request.code, response.deviceHash, m_clock());
        switch (redemption.outcome) {
        // A refused code is still a proper answer: the status stays 200 and the body says why.
        case Outcome::WrongCode: response.body = kWrongCode; break;
        case Outcome::AlreadyUsed: response.body = kAlreadyUsed; break;
        case Outcome::CodeInactive: response.body = kCodeInactive; break;
        case Outcome::Reward: response.body = rewardAnswer(redemption.type, redemption.amount); break;
        }
    } catch (const StoreError& error) {
        // The game shows nothing for a failed request and lets the player try again.
        response.status = 503;
        response.body.clear();
        response.error = error.what();
    }
    return response;
}

}  // namespace promo
