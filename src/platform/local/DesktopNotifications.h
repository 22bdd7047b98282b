#pragma once

#include <map>
#include <vector>

#include "engine/base/Object.h"
#include "platform/services/NotificationService.h"

/// Keeps the schedule for as long as the program runs, and hands what falls due while it is minimised to the desktop's
/// notification service on the session bus. Without such a service nothing is shown. A desktop asks no permission.
class DesktopNotifications final : public NotificationService, private Object {
public:
    DesktopNotifications();

    void RequestPermission() override { _permission = NotificationPermission::Granted; }
    NotificationPermission Permission() const override { return _permission; }
    std::optional<NotificationChannel> FindChannel(std::string_view id) const override;
    void RegisterChannel(const NotificationChannel& channel) override { _channels[channel.id] = channel; }
    int Schedule(const ScheduledNotification& notification) override;
    void CancelAll() override { _scheduled.clear(); }

    const std::vector<ScheduledNotification>& Scheduled() const { return _scheduled; }
    /// What a simulated host has been shown, in the desktop's place.
    const std::vector<ScheduledNotification>& SimulatedShown() const { return _simulatedShown; }

private:
    void ShowDue();

    NotificationPermission _permission = NotificationPermission::NotRequested;
    std::map<std::string, NotificationChannel, std::less<>> _channels;
    std::vector<ScheduledNotification> _scheduled;
    std::vector<ScheduledNotification> _simulatedShown;
    int _lastId = 0;
};
