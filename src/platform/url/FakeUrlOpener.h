#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/url/IUrlOpener.h"

namespace Quorlan::Tapstride::Platform {

/// Applies the same filter as the real opener and records instead of opening.
class FakeUrlOpener final : public IUrlOpener {
public:
    bool OpenURL(std::string_view url) override;

    /// Links accepted, in order.
    [[nodiscard]] const std::vector<std::string>& Opened() const { return opened; }
    /// Links refused by the filter, in order.
    [[nodiscard]] const std::vector<std::string>& Refused() const { return refused; }
    void Clear();

private:
    std::vector<std::string> opened;
    std::vector<std::string> refused;
};

} // namespace Quorlan::Tapstride::Platform
