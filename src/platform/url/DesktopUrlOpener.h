#pragma once

#include <string>
#include <string_view>

#include "platform/url/IUrlOpener.h"

namespace Quorlan::Tapstride::Platform {

/// Opens links with the desktop's opener program (xdg-open), started without a shell and given
/// the link as its single argument. A desktop has no store app, so "market://details?..."
/// links are opened as the store's web page instead.
class DesktopUrlOpener final : public IUrlOpener {
public:
    static constexpr std::string_view DefaultOpener = "xdg-open";
    static constexpr std::string_view StoreWebPage = "https://play.google.com/store/apps/";

    explicit DesktopUrlOpener(std::string openerProgram = std::string(DefaultOpener));

    bool OpenURL(std::string_view url) override;

    /// What the opener is given for an allowed link (store links become web pages).
    [[nodiscard]] static std::string DesktopAddress(std::string_view url);

private:
    std::string opener;
};

} // namespace Quorlan::Tapstride::Platform
