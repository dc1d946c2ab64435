#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Quorlan::Tapstride::Skins {

/// A skin key or an accessory name registered a second time. Registration stops with it: the content
/// holds the same entry twice.
class SkinAlreadyRegisterException : public std::runtime_error {
public:
    SkinAlreadyRegisterException() : std::runtime_error("Skin already register!") {}
    explicit SkinAlreadyRegisterException(const std::string& message) : std::runtime_error(message) {}
    /// Keeps the error that led to this one, for whoever reports it.
    SkinAlreadyRegisterException(const std::string& message, std::exception_ptr inner)
        : std::runtime_error(message), innerException(std::move(inner)) {}

    /// The error this one was raised for, or null.
    [[nodiscard]] const std::exception_ptr& InnerException() const { return innerException; }

private:
    std::exception_ptr innerException;
};

} // namespace Quorlan::Tapstride::Skins
