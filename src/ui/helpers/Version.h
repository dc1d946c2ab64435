#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Helpers::UI {

/// Sets its element's text to "Version : " and the app's version, and removes itself.
class Version final : public Engine::ComponentOf<Version> {
public:
    static constexpr std::string_view Pattern = "Version : {0}";

protected:
    void Awake() override;
};

} // namespace Quorlan::Tapstride::Helpers::UI
