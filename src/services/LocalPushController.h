#pragma once

#include <memory>

#include "engine/time/Routine.h"
#include "player/clock/DateTime.h"
#include "services/LocalPush.h"

/// Decides which reminders the player gets while the game is paused or closed, and keeps the two switches for them.
class LocalPushController {
public:
    static constexpr std::chrono::seconds MinDelay{120};
    static constexpr std::chrono::hours NightStart{21}, NightEnd{8};  // local time; both count as night

    LocalPushController();

    // Switching either off cancels what is scheduled.
    bool IsAllowed() const { return _notification->IsAllowed(); }
    void SetIsAllowed(bool value);
    bool IsAllowNight() const { return _notification->IsAllowNight(); }
    void SetIsAllowNight(bool value);

    /// Asks the platform unless notifications are on, then cancels those left from the last run.
    Routine RequestNotificationPermission();

    /// Replaces the schedule by the reminders that the player's record calls for now.
    void Register();
    /// One that falls in the night is dropped, not put off, unless night notifications are on.
    void Register(DateTime fireTime, eNotificationType type);
    static bool IsFireTimeInNightRange(DateTime fireTime);

    /// Cancels every scheduled notification.
    void Dispose();

private:
    std::unique_ptr<BaseLocalPush> _notification;
};
