/*
 * Paces the refresh of remote settings by a timer and by the return of focus, which share
 * `sinceCheck`.
 */
#include "config/RemoteSettingsWatch.h"

#include "engine/core/Time.h"
#include "platform/Services.h"
#include "platform/remote/IRemoteSettings.h"

namespace Quorlan::Tapstride::Config {

void RemoteSettingsWatch::Update() {
    // Real time, so a paused or slowed game still notices.
    sinceCheck += Engine::Time::unscaledDeltaTime();
    if (sinceCheck < CheckSeconds) return;
    sinceCheck = 0;
    Check();
}

void RemoteSettingsWatch::OnApplicationFocus(bool focused) {
    if (!focused) return;
    // Restarts the wait, so the next timed check comes a full interval after this one.
    sinceCheck = 0;
    Check();
}

void RemoteSettingsWatch::Check() {
    Platform::Services::Current().RemoteSettings().RefreshIfChanged();
}

} // namespace Quorlan::Tapstride::Config
