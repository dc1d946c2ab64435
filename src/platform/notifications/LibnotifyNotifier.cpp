/*
 * Starts the notification library on the first Show, sends one request per call and reports the
 * outcome both as the return value and in the log.
 */
#include "platform/notifications/LibnotifyNotifier.h"

#include <libnotify/notify.h>

#include <string>

#include "engine/core/Log.h"

namespace Quorlan::Tapstride::Platform {

LibnotifyNotifier::~LibnotifyNotifier() {
    // Balances a successful notify_init; an object that never showed anything has nothing to
    // close.
    if (initialised) notify_uninit();
}

bool LibnotifyNotifier::Show(const LocalNotification& notification) {
    // While starting has failed, each call tries again, so a later reminder can still get through.
    if (!initialised) initialised = notify_init(std::string(DesktopAppName).c_str());
    const std::string summary = DesktopSummary(notification);
    std::string problem = "the notification service could not be started";
    if (initialised) {
        NotifyNotification* shown = notify_notification_new(summary.c_str(), notification.Message.c_str(),
                                                            std::string(DesktopIconName).c_str());
        GError* error = nullptr;
        const bool ok = notify_notification_show(shown, &error);
        // Releases this side's object after success and failure alike.
        g_object_unref(G_OBJECT(shown));
        if (ok) {
            Engine::Log::Info("reminder shown: " + summary + " / " + notification.Message);
            return true;
        }
        // Copies the message before the error that owns it is freed; a failure may also come
        // without an error object.
        problem = error != nullptr ? error->message : "no notification service answered";
        if (error != nullptr) g_error_free(error);
    }
    // Without a desktop session (a terminal, CI) there is nobody to show it to: one line says so.
    if (!failureLogged) {
        failureLogged = true;
        Engine::Log::Info("reminders cannot be shown on this desktop (" + problem + "); due: " + summary);
    } else {
        Engine::Log::Info("reminder not shown: " + summary);
    }
    return false;
}

} // namespace Quorlan::Tapstride::Platform
