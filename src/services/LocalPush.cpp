/*
 * Turns a reminder type and a time into a scheduled notification, and stores the player's two
 * switches as preferences. Register first finds the text, then the channel, then schedules; a type
 * without a text stops before the service is touched. Neither switch is tested here when
 * scheduling, so the caller must do that first.
 */
#include "services/LocalPush.h"

#include "platform/PreferenceStore.h"
#include "platform/Providers.h"
#include "platform/services/NotificationService.h"
#include "player/UserDataManager.h"
#include "services/LocalDateTime.h"
#include "tables/TableManager.h"

namespace {

constexpr std::string_view AllowedKey = "AppNotification";
constexpr std::string_view NightKey = "AppNotificationNight";

NotificationService& Notifications() {
    return *Providers::Get().notifications;
}

// NONE and Max have no text, which Register takes as a refusal. The attendance count is read now,
// so the text keeps the number of days from the moment of scheduling.
std::optional<std::string> MessageOf(eNotificationType type) {
    const TableManager& tables = TableManager::Instance();
    switch (type) {
        case eNotificationType::BOSS_GOLD: return tables.GetString("LOCAL_PUSH_003", tables.AppName());
        case eNotificationType::STAGE_GOLD: return tables.GetString("LOCAL_PUSH_002", tables.AppName());
        case eNotificationType::ATTEND_RESET:
        case eNotificationType::ATTEND_GET:
            return tables.GetString("LOCAL_PUSH_001", tables.AppName(), UserDataManager::Instance().AttendDays());
        case eNotificationType::EVENT: return tables.GetString("LOCAL_PUSH_004", tables.AppName());
        case eNotificationType::PATROL: return tables.GetString("LOCAL_PUSH_005", tables.AppName());
        default: return std::nullopt;
    }
}

// The enumerator's name is the channel id, so renaming an enumerator leads to a different channel.
// A channel the service already knows is used as it stands.
NotificationChannel ChannelOf(eNotificationType type) {
    const std::string id(EnumName(type));
    if (const auto known = Notifications().FindChannel(id)) return *known;
    return {.id = id, .name = id, .description = "Generic notifications", .isImportant = true, .isPublic = true};
}

}  // namespace

bool BaseLocalPush::IsAllowed() const {
    return PreferenceStore::Get().GetInt(AllowedKey) == 1;
}

void BaseLocalPush::SetIsAllowed(bool value) {
    // The bool is stored as 1 or 0, and the getter takes just 1 as on.
    PreferenceStore::Get().SetInt(AllowedKey, value);
}

bool BaseLocalPush::IsAllowNight() const {
    return PreferenceStore::Get().GetInt(NightKey) == 1;
}

void BaseLocalPush::SetIsAllowNight(bool value) {
    PreferenceStore::Get().SetInt(NightKey, value);
}

bool BaseLocalPush::HasChosen() const {
    // A stored 0 counts as a choice too, which tells a player who switched off from one who was
    // never asked.
    return PreferenceStore::Get().HasKey(AllowedKey);
}

Routine LocalPushAOS::RequestNotificationPermission() {
    // The answer comes later, so the routine looks at the permission once a frame until it is no
    // longer pending.
    Notifications().RequestPermission();
    while (Notifications().Permission() == NotificationPermission::Pending) co_await NextFrame();

    const NotificationPermission answer = Notifications().Permission();
    Log::Debug("Notification permission: {}", EnumName(answer));
    // A refusal stores nothing, so a later grant can still switch notifications on.
    if (answer == NotificationPermission::Granted && !HasChosen()) SetIsAllowed(true);
}

void LocalPushAOS::Register(eNotificationType type, DateTime fireTime) {
    const auto message = MessageOf(type);
    if (!message) return Log::Error("unDefined error {}", static_cast<int>(type));

    const NotificationChannel channel = ChannelOf(type);
    // The channel is registered before Schedule, which refers to it by its id alone.
    Notifications().RegisterChannel(channel);
    const int id = Notifications().Schedule({.channelId = channel.id,
                                             .title = TableManager::Instance().GetString("Review_01"),
                                             .text = *message,
                                             .smallIcon = "icon_0",
                                             .fireTime = std::chrono::floor<std::chrono::seconds>(fireTime)});
    Log::Debug("Send Notification To {}/{} / {}/{}", *message, LocalDateTime(fireTime).Text(), EnumName(type), id);
}

void LocalPushAOS::Dispose() {
    // This covers notifications of all types; the switches and the permission stay as they are.
    Notifications().CancelAll();
    Log::Debug("Dispose Notification : {}", EnumName(Notifications().Permission()));
}
