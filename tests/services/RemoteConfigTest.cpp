/*
 * Feeds remote configurations to the game from a file or a small local server, and checks their
 * effect on events, notices, unlock stages, coupons and the log. One published before the start is
 * read while connecting; one pushed later is picked up by the file watch. A faulty key has to be
 * reported and skipped while the rest of the same configuration applies.
 */
#include "platform/local/AnalyticsFile.h"
#include "platform/local/JsonRemoteConfig.h"
#include "player/rules/EventMissionController.h"
#include "services/NotificationController.h"
#include "services/ServicesFixture.h"
#include "support/LoopbackServer.h"
#include "support/TestTables.h"
#include "tables/TableManager.h"
#include "tables/rows/GuideTables.h"
#include "tables/rows/ShopTables.h"

namespace {

class RemoteConfig : public ServicesFixture {
protected:
    // Runs just past the watch interval, because a change is noticed at the next look at the file
    // and not when it is written.
    void Push(std::string_view json) {
        Publish(json);
        RunFor(JsonRemoteConfig::FileWatchInterval + 0.1);
    }
    // Reads row 1, the one that the AdFree key changes when its TID is 1.
    static int FirstUnlockStage() { return TableManager::Instance().GetTable<UnlockTableData>(1)->NeedStage; }
};

TEST_F(RemoteConfig, EventsAreNamedAndTheirFilesStayBounded) {
    Start();
    // Spaces around a name are trimmed. A plain event also loses the part from its dot on and
    // becomes Android_Battle, while an error keeps it. The byte 0xff is not valid UTF-8 and must
    // not keep the event from being written.
    MyAnalytics::Log("  Battle.Start ");
    MyAnalytics::ErrorLog(" Load.Fail\xff ");
    EXPECT_THAT(log.TakeErrors(), HasSubstr("Load.Fail"));
    EXPECT_THAT(SentEvents(), AllOf(HasSubstr("{\"time\":\"2027-03-01T09:00:00Z\",\"event\":\"Android_Battle\"}\n"),
                                    HasSubstr("Android_Error_Load.Fail"), HasSubstr("Android_ConnectNetwork_True")));

    // Thirty events of a tenth of the limit are about three full files, so the log has to move on
    // to a new file, and the last event must be in the current one.
    for (int i = 0; i < 30; ++i) MyAnalytics::Log(std::string(AnalyticsFile::MaxFileSize / 10, 'x'));
    MyAnalytics::Log("Last");
    EXPECT_THAT(SentEvents(), HasSubstr("Android_Last"));
    for (const Path& file : FilesBelow(data.Root(), ".jsonl")) EXPECT_LE(file_size(file), AnalyticsFile::MaxFileSize);
}

TEST_F(RemoteConfig, TheShippedOneRunsTheRallyForItsWeekAndWelcomesWithAGift) {
    using namespace std::chrono;
    // The end is exclusive: 23:00 on 7 March still belongs to the week, 00:00 on 8 March does not.
    const struct {
        const char* at;
        sys_time<hours> time;
        bool isRunning;
    } cases[] = {{"the day before", sys_days(2027y / 2 / 28), false},
                 {"its first day", sys_days(2027y / 3 / 1), true},
                 {"its last hour", sys_days(2027y / 3 / 7) + 23h, true},
                 {"the day after", sys_days(2027y / 3 / 8), false},
                 {"months later", sys_days(2027y / 6 / 1), false}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.at);
        options.simulatedStart = test.time;
        Start();
        EXPECT_EQ(User().EventMissionCtr->IsCan(), test.isRunning);
        EXPECT_TRUE(User().NotifiCtr->IsShow() && User().NotifiCtr->IsCanReward());
        EXPECT_FALSE(Remote().IsOfferwal());
    }
}

TEST_F(RemoteConfig, ANoticeShowsOncePerVersionAndPaysOnce) {
    // The value is a string that holds JSON, while the later ones are plain objects. Both forms
    // have to be read.
    Publish(R"({"NewVersionData": "{\"AOS_Version\": \"0.0.1\", \"NotificationTID\": 1}"})");
    Start();
    NotificationController& notice = *User().NotifiCtr;
    // Passing true marks the notice as seen, so IsShow turns false while its reward can still be
    // taken.
    notice.SetIsShow(true);
    EXPECT_FALSE(notice.IsShow());
    EXPECT_TRUE(notice.OnReward());
    const int paid = User().Cash();
    EXPECT_GT(paid, 0);

    // A new version shows the same notice again, but the reward taken under 0.0.1 is not paid a
    // second time.
    Push(R"({"NewVersionData": {"AOS_Version": "0.0.2", "NotificationTID": 1, "AOS_Offerwal": true}})");
    EXPECT_TRUE(notice.IsShow() && Remote().IsOfferwal());
    EXPECT_FALSE(notice.IsCanReward() || notice.OnReward());
    EXPECT_EQ(User().Cash(), paid);

    Push(R"({"NewVersionData": {"AOS_Version": "0.0.2", "NotificationTID": 987}})");
    EXPECT_FALSE(notice.IsShow() || notice.IsCanReward() || notice.OnReward());
    // 99.0 is ahead of the running version, which switches off both the notice and the offerwall.
    Push(R"({"NewVersionData": {"AOS_Version": "99.0", "NotificationTID": 1, "AOS_Offerwal": true}})");
    EXPECT_FALSE(notice.IsCan() || Remote().IsOfferwal());
}

TEST_F(RemoteConfig, ABadKeyIsReportedAndLeavesItsRecordAndTheOtherKeys) {
    Start();
    const EventData event = Remote().EventData;
    const std::string version = Remote().Version();
    // Each entry spoils one value: broken or mistyped JSON, a day that February lacks, far too
    // long a period, a version that is not plain numbers. 4294967297 is 2^32 + 1, so cut to 32
    // bits it would pass as a period of one day.
    const char* badKeys[] = {
        R"("EventMission": "{oops")",
        R"("EventMission": [1])",
        R"("EventMission": {"TID": 2, "StartDate": "2027-02-30", "Days": 1})",
        R"("EventMission": {"TID": 2, "StartDate": "2027-02-01", "Days": 2000000000})",
        R"("EventMission": {"TID": 2, "StartDate": "2027-02-01", "Days": 4294967297})",
        R"("EventMission": {"TID": 2, "StartDate": "2027-02-01", "Days": 1, "MinVersion": "1..2"})",
        R"("NewVersionData": {"AOS_Version": "1.2.0-rc"})",
        R"("NewVersionData": {"AOS_Version": "9.0", "IsForce": "yes"})",
    };
    // The stage rises with each bad key, from 41 to 48, so a match proves that this very
    // configuration was applied and not the one before.
    int stage = 40;
    for (const char* bad : badKeys) {
        SCOPED_TRACE(bad);
        Push(fmt::format(R"({{{}, "AdFree": {{"TID": 1, "Stage": {}}}}})", bad, ++stage));
        EXPECT_THAT(log.TakeErrors(), HasSubstr("_Bad_"));
        EXPECT_EQ(Remote().EventData.TID, event.TID);
        EXPECT_EQ(Remote().Version(), version);
        EXPECT_EQ(FirstUnlockStage(), stage);
        EXPECT_TRUE(Remote().IsConnectRemoteConfig());
    }
    Push(R"({"AdFree": {"TID": 1, "Stage": 70000}})");
    EXPECT_THAT(log.TakeErrors(), HasSubstr("AdFree_Bad_Stage"));
    EXPECT_EQ(FirstUnlockStage(), stage);
}

TEST_F(RemoteConfig, ABrokenFileDoesNotBlockTheStartAndItsRepairArrives) {
    // So many open brackets would exhaust the stack of a parser that recurses without a limit.
    Publish(std::string(100000, '['));
    Start();
    EXPECT_THAT(log.TakeErrors(), HasSubstr("CanNotRemoteConfig"));
    EXPECT_FALSE(Remote().IsConnectRemoteConfig());

    Push(
        R"({"AdFree": {"TID": 12}, "EventMission": {"MinVersion": "0", "StartDate": "2027-03-01", "Days": 2, "TID": 1}})");
    EXPECT_TRUE(Remote().IsConnectRemoteConfig());
    EXPECT_TRUE(User().UserData->EventMission);
}

TEST_F(RemoteConfig, AWebSourceIsCachedForHalfAnHour) {
    const std::string body = R"({"Greeting": "hello"})";
    // Optional, so that the server can be shut down in the middle of the test.
    std::optional<LoopbackServer> server(
        fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", body.size(), body));
    data.Write("settings.json", fmt::format(R"({{"remote_config": "{}"}})", server->Address()));
    Start();
    EXPECT_EQ(Remote().GetValue("Greeting"), "hello");

    // From here on the greeting can come from the cache alone.
    server.reset();
    *options.simulatedStart += 29min;
    Start();
    EXPECT_EQ(Remote().GetValue("Greeting"), "hello");

    *options.simulatedStart += 12min;
    // 29 + 12 = 41 minutes have passed, so the cached answer is too old, and no server is left to
    // give a new one.
    Start();
    EXPECT_THAT(log.TakeErrors(), HasSubstr("CanNotRemoteConfig"));
    EXPECT_EQ(Remote().GetValue("Greeting"), std::nullopt);
}

TEST_F(RemoteConfig, CouponsPayOnceWithinTheirPeriodAndTheirCodesStaySecret) {
    // Verbose output gives a leaked code the best chance to show up in the log checked below.
    Log::SetVerbose(true);
    Publish(R"({"Coupon": {"Coupons": [
        {"Key": "SECRET1", "StartDate": "someday", "Days": 7, "ItemTIDs": "1"},
        {"Key": "SECRET1", "StartDate": "2027-03-01", "Days": 1, "ItemTIDs": " 1,abc,2,77 "},
        {"Key": "SECRET1", "StartDate": "2027-02-01", "Days": 60, "ItemTIDs": "1"},
        {"Key": "SECRET2", "StartDate": "2027-03-02", "Days": 1, "ItemTIDs": "1"},
        {"Key": "SECRET3", "StartDate": "2027-02-01", "Days": 28, "ItemTIDs": "1"},
        {"Key": "SECRET4", "StartDate": "2027-03-01", "Days": 1, "ItemTIDs": "abc"},
        {"Key": "SECRET,5", "StartDate": "2027-03-01", "Days": 1, "ItemTIDs": "1"},
        {"Key": "Notifi_1", "StartDate": "2027-03-01", "Days": 1, "ItemTIDs": "1"}]}})");
    Start();
    TestTables tables;
    tables.Load<ProductItemTableData>("ID,Type,Value\n1,CRYSTAL,1\n2,CRYSTAL,10");

    EXPECT_TRUE(Remote().OnCoupon("SECRET1"));
    // In turn: already used, not begun before tomorrow, ended at 00:00 today (1 February + 28
    // days), without a usable item, two keys refused for their own form although period and item
    // are good, wrong case, and empty.
    for (const char* key : {"SECRET1", "SECRET2", "SECRET3", "SECRET4", "SECRET,5", "Notifi_1", "secret1", ""}) {
        EXPECT_FALSE(Remote().OnCoupon(key)) << key;
    }
    // The second entry pays 1 + 10 and skips abc and the missing row 77. The third has the same
    // key, is within its period too and adds 1. The first is dropped for its date.
    EXPECT_EQ(User().Cash(), 12);
    EXPECT_EQ(User().UserData->CouponKeys, "SECRET1");
    EXPECT_THAT(log.TakeErrors() + log.TakeOtherLines() + SentEvents(),
                AllOf(HasSubstr("Remote keys: Coupon"), HasSubstr("Coupon_Bad_StartDate"), Not(HasSubstr("SECRET"))));

    const CouponData week{.StartDate = "2025-03-01", .Days = 7};
    // Here the end is inclusive: seven days from 1 March reach 00:00 on 8 March, and one second
    // later is too late.
    EXPECT_TRUE(week.IsValidAt(*ParseDate("2025-03-01")) && week.IsValidAt(*ParseDate("2025-03-08")));
    EXPECT_FALSE(week.IsValidAt(*ParseDate("2025-03-08") + 1s));
}

}  // namespace
