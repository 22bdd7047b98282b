/*
 * Checks which reminders are scheduled for a given record, scene type and permission, and at what
 * time of day. The tests set these by hand, call Register and compare the provider's schedule as
 * short lines of text. The last test lets time pass instead and looks at what was really shown.
 */
#include <fmt/chrono.h>

#include "engine/host/Host.h"
#include "framework/scenes/SceneLoadManager.h"
#include "platform/local/DesktopNotifications.h"
#include "player/clock/ServerTime.h"
#include "player/rules/PatrolController.h"
#include "player/stats/StageInfoData.h"
#include "services/LocalPushController.h"
#include "services/ServicesFixture.h"

namespace {

class LocalPush : public ServicesFixture {
protected:
    LocalPush() {
        Start();
        SceneLoadManager::Instance().CurSceneType = eSceneType::Stage;
    }

    static LocalPushController& Push() { return *User().LocalPushCtr; }
    static DesktopNotifications& Desktop() {
        return dynamic_cast<DesktopNotifications&>(*Providers::Get().notifications);
    }

    // Gives one line per entry, such as "STAGE_GOLD 09:10", in the provider's order. The time is
    // UTC and the date is left out.
    static std::vector<std::string> Schedule() {
        std::vector<std::string> lines;
        for (const ScheduledNotification& entry : Desktop().Scheduled()) {
            lines.push_back(
                fmt::format("{} {:%R}", entry.channelId, fmt::gmtime(Host::Clock::to_time_t(entry.fireTime))));
        }
        return lines;
    }

    void AskPermission() {
        Routines::Start(User(), Push().RequestNotificationPermission());
        RunFrames();
    }
};

TEST_F(LocalPush, PermissionNeverOverridesThePlayersChoice) {
    AskPermission();
    EXPECT_TRUE(Push().IsAllowed());
    Push().SetIsAllowed(false);
    Start();
    AskPermission();
    EXPECT_FALSE(Push().IsAllowed());
}

TEST_F(LocalPush, RemindersFollowTheRecordAndTheScene) {
    User().UseGoldAds();
    Push().Register();
    EXPECT_THAT(Schedule(), IsEmpty());

    Push().SetIsAllowed(true);
    Push().Register();
    // Ten minutes after the ad, which was used at 09:00.
    EXPECT_THAT(Schedule(), ElementsAre("STAGE_GOLD 09:10"));
    Push().SetIsAllowNight(true);
    SceneLoadManager::Instance().CurSceneType = eSceneType::Boss;
    User().UseGoldAds();
    Push().Register();
    EXPECT_THAT(Schedule(), ElementsAre("EVENT 00:00", "BOSS_GOLD 09:10"));
    SceneLoadManager::Instance().CurSceneType = eSceneType::Entry;
    Push().Register();
    EXPECT_THAT(Schedule(), IsEmpty());

    User().StageInfo()->RealStageClearCount = 20;
    User().PatrolCtr->Set();
    // The scene type is still Entry, so the reminders below come from the changed record and the
    // emptied event data.
    Remote().EventData = {};
    Push().Register();
    EXPECT_THAT(Schedule(), ElementsAre("PATROL 17:00", "ATTEND_RESET 00:00", "ATTEND_GET 09:02"));
    // Withdrawing the night permission clears the whole schedule at once, the 17:00 entry
    // included, without another Register.
    Push().SetIsAllowNight(false);
    EXPECT_THAT(Schedule(), IsEmpty());
}

TEST_F(LocalPush, NightRemindersAreDropped) {
    const DateTime today = Midnight(ServerTime::UtcNow());
    // The two edges of the night: 20:59:59, 21:00:00, then 08:00:00 and 08:00:01 of the next day.
    // The last two would both print as 08:00, yet one such line remains, so 08:00:00 itself still
    // counts as night.
    for (const DateTime time : {today + 21h - 1s, today + 21h, today + 32h, today + 32h + 1s}) {
        Push().Register(time, eNotificationType::PATROL);
    }
    EXPECT_THAT(Schedule(), ElementsAre("PATROL 20:59", "PATROL 08:00"));
}

TEST_F(LocalPush, WithoutARecordItOnlyCancels) {
    StartManagers();
    Push().SetIsAllowed(true);
    // The planted entry gives the check its meaning: with an empty schedule, a Register that did
    // nothing would pass as well.
    Desktop().Schedule({});
    Push().Register();
    EXPECT_THAT(Schedule(), IsEmpty());
}

TEST_F(LocalPush, AReminderShowsOnceWhileMinimisedAndNotAfterTheReturn) {
    Push().SetIsAllowed(true);
    User().UseGoldAds();
    User().OnPause(true);
    // The return at minute 9 comes before the reminder of minute 10, and the wait up to minute 18
    // shows that it was cancelled.
    Pass(9min);
    User().OnPause(false);
    Pass(9min);
    EXPECT_THAT(Desktop().SimulatedShown(), IsEmpty());

    User().UseGoldAds();
    User().OnPause(true);
    Pass(11min);
    Pass(11min);
    ASSERT_EQ(Desktop().SimulatedShown().size(), 1u);
    EXPECT_THAT(Desktop().SimulatedShown()[0].text, HasSubstr("Scrapline"));
}

}  // namespace
