#pragma once

#include "engine/scene/Component.h"

namespace Quorlan::Tapstride::Config {

/// Keeps the remote console variables current while the game runs: asks the remote-settings service to
/// fetch again, if its source changed, every CheckSeconds and whenever the game comes back to the front
/// (the moment an edited settings file is most likely to be waiting).
class RemoteSettingsWatch final : public Engine::ComponentOf<RemoteSettingsWatch> {
public:
    static constexpr double CheckSeconds = 10;

protected:
    void Update() override;
    void OnApplicationFocus(bool focused) override;

private:
    static void Check();

    double sinceCheck = 0;
};

} // namespace Quorlan::Tapstride::Config
