#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Config {
class ConVarInteger;
}
namespace Quorlan::Tapstride::Engine {
class Text;
}

namespace Quorlan::Tapstride::Popups {

/// On the header's doubling sign: the time the running time boost has left ("09:59", "1:04:59" from an
/// hour on), read from "gold_multiplier_time" every frame the sign shows. The account shows and hides the
/// sign; this only keeps its clock.
class BoostTimeLeft final : public Engine::ComponentOf<BoostTimeLeft> {
public:
    BoostTimeLeft() = default;
    BoostTimeLeft(const BoostTimeLeft&) = delete;

    /// Editor field: where the time goes.
    Engine::Text* Text = nullptr;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Refresh();

    Config::ConVarInteger* endsAt = nullptr;
    /// The whole seconds last written, so that the text changes once a second.
    std::int64_t shown = -1;
};

} // namespace Quorlan::Tapstride::Popups
