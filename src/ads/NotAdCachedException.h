#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace Quorlan::Tapstride::Ads {

/// A rewarded advert was asked for while none is loaded. Features that checked IsAvailableRewardAd first
/// still meet it when the advert was lost in between, so they catch it and leave the offer unpaid.
class NotAdCachedException : public std::runtime_error {
public:
    /// The text the facade raises it with.
    static constexpr const char* DefaultMessage = "Reward Ad is not cached!";

    NotAdCachedException() : std::runtime_error(DefaultMessage) {}
    explicit NotAdCachedException(const std::string& message) : std::runtime_error(message) {}
    /// Keeps the error that led to this one, for whoever reports it.
    NotAdCachedException(const std::string& message, std::exception_ptr inner)
        : std::runtime_error(message), innerException(std::move(inner)) {}

    /// The error this one was raised for, or null.
    [[nodiscard]] const std::exception_ptr& InnerException() const { return innerException; }

private:
    std::exception_ptr innerException;
};

} // namespace Quorlan::Tapstride::Ads
