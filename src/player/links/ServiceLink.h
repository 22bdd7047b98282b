#pragma once

#include <memory>
#include <string_view>

#include "player/record/EventData.h"

class AdsController;
class LocalPushController;
class NotificationController;
class SocialController;

/// All that the player's rules ask of the outside services.
namespace ServiceLink {

/// Whether the clock is synchronised and the network is there.
bool IsOnline();
/// `IsOnline`, telling the player when it is not so.
bool RequireOnline();

void LogEvent(std::string_view text);
void LogErrorEvent(std::string_view text);

/// Empty until a remote configuration that announces one has been fetched.
EventData AnnouncedEvent();
/// Whether there is a remote notice that the player has not seen.
bool IsNoticeDue();

void ScheduleNotifications();
void CancelNotifications();

std::shared_ptr<AdsController> MakeAdsController();
std::shared_ptr<LocalPushController> MakeLocalPushController();
std::shared_ptr<NotificationController> MakeNotificationController();
std::shared_ptr<SocialController> MakeSocialController();

}  // namespace ServiceLink
