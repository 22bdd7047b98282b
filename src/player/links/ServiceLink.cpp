#include "player/links/ServiceLink.h"

#include "engine/base/Log.h"
#include "framework/utility/Utility.h"

namespace ServiceLink {

bool IsOnline() {
    return Utility::IsConnectNetwork(false);
}

bool RequireOnline() {
    return Utility::IsConnectNetwork(true);
}

void LogEvent(std::string_view text) {
    Log::Debug("{}", text);
}

void LogErrorEvent(std::string_view text) {
    Log::Error("{}", text);
}

EventData AnnouncedEvent() {
    return {};
}

bool IsNoticeDue() {
    return false;
}

void ScheduleNotifications() {}

void CancelNotifications() {}

std::shared_ptr<AdsController> MakeAdsController() {
    return nullptr;
}

std::shared_ptr<LocalPushController> MakeLocalPushController() {
    return nullptr;
}

std::shared_ptr<NotificationController> MakeNotificationController() {
    return nullptr;
}

std::shared_ptr<SocialController> MakeSocialController() {
    return nullptr;
}

}  // namespace ServiceLink
