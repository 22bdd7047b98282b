/*
 * Queues notifications in memory and, when the host raises `idling`, takes out those whose time
 * has come. A simulated host collects them in a list; otherwise each goes out in a blocking call
 * on the session bus. One that fails is logged and not tried again.
 */
#include "platform/local/DesktopNotifications.h"

#include <cstring>

#include <systemd/sd-bus.h>

#include "engine/host/Host.h"

namespace {

constexpr const char* Notifier = "org.freedesktop.Notifications";
constexpr const char* NotifierPath = "/org/freedesktop/Notifications";
// Bounds the wait for the reply, which holds up the calling thread.
constexpr std::chrono::microseconds TimeLimit = std::chrono::seconds(1);

/// Returns a negative error number on failure.
int ShowOnDesktop(const ScheduledNotification& notification) {
    sd_bus* opened = nullptr;
    if (const int error = sd_bus_open_user(&opened); error < 0) return error;
    const std::unique_ptr<sd_bus, decltype(&sd_bus_close_unref)> bus(opened, sd_bus_close_unref);
    sd_bus_set_method_call_timeout(bus.get(), TimeLimit.count());

    // The desktop knows the program, and its icon, by the program's name.
    const char* program = program_invocation_short_name;
    const uint32_t replacedId = 0;
    // These are variadic arguments, so their types have to match the signature: an array is passed
    // as an int count, and after 0 no elements follow.
    const int actionCount = 0, hintCount = 0, defaultDuration = -1;
    return sd_bus_call_method(bus.get(), Notifier, NotifierPath, Notifier, "Notify", nullptr, nullptr, "susssasa{sv}i",
                              program, replacedId, program, notification.title.c_str(), notification.text.c_str(),
                              actionCount, hintCount, defaultDuration);
}

}  // namespace

DesktopNotifications::DesktopNotifications() {
    Host::Get().idling.Add(*this, [this] { ShowDue(); });
}

std::optional<NotificationChannel> DesktopNotifications::FindChannel(std::string_view id) const {
    const auto entry = _channels.find(id);
    return entry == _channels.end() ? std::nullopt : std::optional(entry->second);
}

int DesktopNotifications::Schedule(const ScheduledNotification& notification) {
    _scheduled.push_back(notification);
    // Ids start at 1, and CancelAll does not reset the count.
    return ++_lastId;
}

void DesktopNotifications::ShowDue() {
    const Host& host = Host::Get();
    const auto now = std::chrono::floor<std::chrono::seconds>(host.UtcNow());
    // The queue is emptied first, so that what is not yet due can go back in, in its order, during
    // the loop. At 10:00:05 one set for 10:00:05 is shown, and one for 10:00:06 goes back.
    for (const ScheduledNotification& notification : std::exchange(_scheduled, {})) {
        if (notification.fireTime > now) {
            _scheduled.push_back(notification);
        } else if (host.IsSimulated()) {
            _simulatedShown.push_back(notification);
        } else if (const int error = ShowOnDesktop(notification); error < 0) {
            Log::Debug("The desktop shows no notification: {}", strerror(-error));
        }
    }
}
