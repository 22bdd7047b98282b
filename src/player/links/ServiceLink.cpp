/*
 * Passes the rules' requests on to the network check, analytics, notifications and the other
 * services. The controllers are also created here, where their full types are included, so callers
 * can manage with the header's forward declarations.
 */
#include "player/links/ServiceLink.h"

#include "framework/core/Core.h"
#include "framework/utility/Utility.h"
#include "player/UserDataManager.h"
#include "services/AdsController.h"
#include "services/LocalPushController.h"
#include "services/MyAnalytics.h"
#include "services/NotificationController.h"
#include "services/SocialController.h"

namespace ServiceLink {

bool IsOnline() {
    return Utility::IsConnectNetwork(false);
}

bool RequireOnline() {
    // The same check as IsOnline; only the flag differs.
    return Utility::IsConnectNetwork(true);
}

void LogEvent(std::string_view text) {
    MyAnalytics::Log(text);
}

void LogErrorEvent(std::string_view text) {
    MyAnalytics::ErrorLog(text);
}

EventData AnnouncedEvent() {
    // Returned by value, so the caller keeps what it read even if the service's own data changes
    // later.
    return Core::Instance().Analytics->EventData;
}

bool IsNoticeDue() {
    // Goes through the controller that UserDataManager holds, so that must be in place before the
    // call. The two functions below need LocalPushCtr likewise.
    return UserDataManager::Instance().NotifiCtr->IsShow();
}

void ScheduleNotifications() {
    UserDataManager::Instance().LocalPushCtr->Register();
}

void CancelNotifications() {
    UserDataManager::Instance().LocalPushCtr->Dispose();
}

std::shared_ptr<AdsController> MakeAdsController() {
    return std::make_shared<AdsController>();
}

std::shared_ptr<LocalPushController> MakeLocalPushController() {
    return std::make_shared<LocalPushController>();
}

std::shared_ptr<NotificationController> MakeNotificationController() {
    return std::make_shared<NotificationController>();
}

std::shared_ptr<SocialController> MakeSocialController() {
    return std::make_shared<SocialController>();
}

}  // namespace ServiceLink
