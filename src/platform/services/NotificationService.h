#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Enum.h"

BOOST_DEFINE_ENUM_CLASS(NotificationPermission, NotRequested, Pending, Granted, Denied)

/// A kind of notification that the device lets its user mute on its own.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    bool isImportant = false;
    bool isPublic = false;  // shown on the lock screen
};

struct ScheduledNotification {
    std::string channelId;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::chrono::sys_seconds fireTime;
};

/// Shows notifications on this device at later times.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    /// The permission is `Pending` until the user has answered.
    virtual void RequestPermission() = 0;
    virtual NotificationPermission Permission() const = 0;

    virtual std::optional<NotificationChannel> FindChannel(std::string_view id) const = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;

    /// Returns the platform's id for it.
    virtual int Schedule(const ScheduledNotification& notification) = 0;
    virtual void CancelAll() = 0;
};
