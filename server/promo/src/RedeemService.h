#pragma once

#include "CodeStore.h"
#include "RateLimiter.h"

#include <functional>
#include <optional>
#include <string>

namespace promo {

struct RedeemLimits {
    double devicePerMinute = 10;
    double deviceBurst = 5;
    double addressPerMinute = 600;
    double addressBurst = 60;
    std::size_t maxDeviceIdLength = 128;
};

// One request as the HTTP layer hands it over: the form's fields when present.
struct RedeemRequest {
    std::string address;
    std::optional<std::string> code;
    std::optional<std::string> deviceId;
};

struct RedeemResponse {
    int status = 200;
    std::string body;
    std::string deviceHash;  // for the log line; empty when no device id came
    std::string error;       // for the log line: why the store failed
};

// The protocol without the transport: limits, form checks, the store's answer put in words.
class RedeemService {
public:
    using UnixClock = std::function<std::int64_t()>;

    RedeemService(CodeStore& store, RedeemLimits limits, UnixClock clock = {});
    RedeemResponse handle(const RedeemRequest& request);

private:
    CodeStore& m_store;
    RedeemLimits m_limits;
    UnixClock m_clock;
    RateLimiter m_byAddress;
    RateLimiter m_byDevice;
};

}  // namespace promo
