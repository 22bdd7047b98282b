#pragma once

#include "engine/base/Enum.h"
#include "engine/time/Routine.h"
#include "player/clock/DateTime.h"

enum class eNotificationType { NONE, BOSS_GOLD, STAGE_GOLD, ATTEND_RESET, ATTEND_GET, EVENT, PATROL, Max };
BOOST_DESCRIBE_ENUM(eNotificationType, NONE, BOSS_GOLD, STAGE_GOLD, ATTEND_RESET, ATTEND_GET, EVENT, PATROL, Max)

/// A platform's notifier. The player's two switches are plain preferences, off until set.
class BaseLocalPush {
public:
    virtual ~BaseLocalPush() = default;

    virtual bool IsAllowed() const;
    virtual void SetIsAllowed(bool value);
    virtual bool IsAllowNight() const;
    virtual void SetIsAllowNight(bool value);

    virtual Routine RequestNotificationPermission() = 0;
    virtual void Register(eNotificationType type, DateTime fireTime) = 0;
    /// Cancels every scheduled notification.
    virtual void Dispose() = 0;

protected:
    /// Whether `IsAllowed` has ever been set.
    bool HasChosen() const;
};

/// The notifier over the `NotificationService`, with one channel for each type.
class LocalPushAOS final : public BaseLocalPush {
public:
    /// The answer sets `IsAllowed` only for a player who has never chosen.
    Routine RequestNotificationPermission() override;
    void Register(eNotificationType type, DateTime fireTime) override;
    void Dispose() override;
};
