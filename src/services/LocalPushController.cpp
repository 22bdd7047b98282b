/*
 * Rebuilds the whole schedule from the player's state instead of adjusting it. Register() clears
 * it, picks at most one main reminder, adds those for the patrol and the next day, and passes each
 * to the two-argument Register, which applies the night rule and the minimum delay. The notifier
 * behind it does the scheduling and keeps the switches.
 */
#include "services/LocalPushController.h"

#include "framework/scenes/SceneLoadManager.h"
#include "framework/utility/Utility.h"
#include "player/UserDataManager.h"
#include "player/clock/ServerTime.h"
#include "player/rules/EventMissionController.h"
#include "player/rules/PatrolController.h"
#include "services/LocalDateTime.h"
#include "tables/TableManager.h"
#include "ui/widgets/UIReddot.h"

LocalPushController::LocalPushController() : _notification(std::make_unique<LocalPushAOS>()) {}

// Switching on schedules nothing by itself; that takes a call of Register().
void LocalPushController::SetIsAllowed(bool value) {
    _notification->SetIsAllowed(value);
    if (!value) Dispose();
}

void LocalPushController::SetIsAllowNight(bool value) {
    _notification->SetIsAllowNight(value);
    if (!value) Dispose();
}

Routine LocalPushController::RequestNotificationPermission() {
    if (!IsAllowed()) co_await _notification->RequestNotificationPermission();
    Dispose();
}

void LocalPushController::Register() {
    // Cancelling comes before the checks, so a player with notifications off, or without a record,
    // is left with no old reminders.
    Dispose();
    const UserDataManager& user = UserDataManager::Instance();
    if (!IsAllowed() || !user.UserData) return;

    const DateTime now = ServerTime::UtcNow();
    eNotificationType mainType = eNotificationType::NONE;
    // A main reminder that keeps this time is due at once, and MinDelay then moves it 120 seconds
    // ahead.
    DateTime mainTime = now;
    // The order is the priority: a waiting event hides attendance, and attendance hides gold.
    if (user.EventMissionCtr->IsRedDot()) {
        mainType = eNotificationType::EVENT;
    } else if (UIReddot::IsRedDot(eRedDotType::ATTEND)) {
        mainType = eNotificationType::ATTEND_GET;
    } else if (now < user.CurSceneAddGoldTime()) {
        const eSceneType scene = SceneLoadManager::Instance().CurSceneType;
        if (scene != eSceneType::Stage && scene != eSceneType::Boss) return;
        mainType = scene == eSceneType::Stage ? eNotificationType::STAGE_GOLD : eNotificationType::BOSS_GOLD;
        mainTime = user.CurSceneAddGoldTime();
    }

    const PatrolController& patrol = *user.PatrolCtr;
    if (patrol.IsUnLock() && !patrol.IsFull()) Register(patrol.RemainFullTime(), eNotificationType::PATROL);

    // An available event takes the place of the attendance reminder. EVENT can be requested twice
    // in one pass, here and as the main type.
    if (user.EventMissionCtr->IsCan()) {
        Register(Midnight(now, 1), eNotificationType::EVENT);
    } else if (Utility::Unlock(TableManager::Instance().GetValueInt("AttendUnlockTID"))) {
        Register(Midnight(now, 1), eNotificationType::ATTEND_RESET);
    }

    if (mainType != eNotificationType::NONE) Register(mainTime, mainType);
}

void LocalPushController::Register(DateTime fireTime, eNotificationType type) {
    if (!IsAllowNight() && IsFireTimeInNightRange(fireTime)) return;

    // With the clock at 12:00:00, a reminder for 12:00:30 moves to 12:02:00, while one for 13:00
    // stays.
    fireTime = std::max<DateTime>(fireTime, ServerTime::UtcNow() + MinDelay);
    _notification->Register(type, fireTime);
    Log::Debug("Register Notification {}:{}", EnumName(type), LocalDateTime(fireTime).Text());
}

bool LocalPushController::IsFireTimeInNightRange(DateTime fireTime) {
    const TimeSpan timeOfDay = LocalDateTime(fireTime).timeOfDay;
    // The night runs past midnight, so either test is enough: 21:00:00 and 08:00:00 are inside,
    // 20:59:59 and 08:00:01 outside.
    return timeOfDay >= NightStart || timeOfDay <= NightEnd;
}

void LocalPushController::Dispose() {
    _notification->Dispose();
}
