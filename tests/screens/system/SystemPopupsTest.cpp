/*
 * Checks the popups that belong to the system rather than to play: options, language, reminders,
 * quitting and coupons, and that every screen type can open and close without data. Several tests
 * close a popup at an awkward moment, while it opens or while the language changes, and expect the
 * close to be ignored. Whether the battle stands still is read from the JobManager, which stops
 * updating under a popup.
 */
#include "engine/host/Host.h"
#include "framework/events/JobManager.h"
#include "framework/options/OptionValues.h"
#include "platform/Http.h"
#include "player/record/UserDatas.h"
#include "services/LocalPushController.h"
#include "support/BattleFixture.h"

namespace {

using eUIType::CTU, eUIType::Notice, eUIType::Option, eUIType::Welcome;

class SystemPopupsTest : public BattleFixture {
protected:
    static bool IsStopped() { return !JobManager::Instance().IsUpdate(); }
};

TEST_F(SystemPopupsTest, EveryScreenOpensAndClosesWithoutARecord) {
    EnterStage();
    // Walks the enum up to Max, so a newly added screen type is covered without a change here.
    for (int number = 1; number < static_cast<int>(eUIType::Max); ++number) {
        const auto type = static_cast<eUIType>(number);
        SCOPED_TRACE(EnumName(type));
        Screens().ActiveUI(type);
        Settle();
        ASSERT_TRUE(Screens().Get(type));
        Screens().Deactive(type);
        Settle();
        EXPECT_FALSE(IsOpen(type));
    }
}

TEST_F(SystemPopupsTest, AnIgnoredCloseResumesNothing) {
    EnterStage();
    StartQuietBattle();
    for (const eUIType type : {Welcome, Option}) {
        SCOPED_TRACE(EnumName(type));
        // The options are reached by the back key and the welcome screen directly. Activating the
        // screen again puts it back into its opening, so the close that follows must be ignored
        // and the battle must stay stopped. Only the second close, after it has settled, resumes
        // it.
        type == Option ? PressBack() : void(Open(type));
        Screens().ActiveUI(type);
        Screens().Get(type)->OnClickClose();  // while it is opening
        Settle();
        EXPECT_TRUE(IsOpen(type) && IsStopped());

        Screens().Get(type)->OnClickClose();
        Settle();
        EXPECT_FALSE(IsOpen(type) || IsStopped());
    }
}

TEST_F(SystemPopupsTest, ANewLanguageHoldsTheOptionsOpenUntilEveryScreenIsRewritten) {
    EnterStage();
    AddBox(Saw);
    UIMono& options = Open(Option);
    const std::string quit = TextOf(Option, "Quit"), stage = TextOf(eUIType::Lobby, "StageName");

    Tap(Option, "Language");
    const int korean = OptionValues::GetGlobalLangNum(SystemLanguage::Korean);
    finger.Tap(*options.GetNode().FindBelow(fmt::format("Item_{}", korean)));
    // Comes before any frame has run since the choice, so the options must refuse to close. The
    // back key further down works because the rewriting is finished by then.
    options.OnClickClose();
    RunFor(1);
    EXPECT_TRUE(IsOpen(Option));
    EXPECT_FALSE(IsOpen(eUIType::LoadingData));
    EXPECT_EQ(OptionValues::Lang(), korean);
    EXPECT_NE(TextOf(Option, "Quit"), quit);
    EXPECT_NE(TextOf(eUIType::Lobby, "StageName"), stage);

    PressBack();
    EXPECT_FALSE(IsOpen(Option));
}

TEST_F(SystemPopupsTest, NightRemindersNeedRemindersAndOnlyOkStoresThem) {
    EnterStage();
    LocalPushController& reminders = *User().LocalPushCtr;
    reminders.SetIsAllowed(false);
    reminders.SetIsAllowNight(false);
    // Flips the named switches, presses the back key, which must neither store them nor close the
    // popup, and then confirms with OK. The stored state carries over from one call to the next.
    const auto answer = [&](std::initializer_list<const char*> switches) {
        const bool wasAllowed = reminders.IsAllowed();
        Open(CTU);
        for (const char* name : switches) Tap(CTU, name);
        PressBack();
        EXPECT_EQ(reminders.IsAllowed(), wasAllowed);
        Tap(CTU, "OK");
        return std::pair(reminders.IsAllowed(), reminders.IsAllowNight());
    };
    // The night switch is ignored while reminders are off, so only the second tap counts. The next
    // call can turn night on, and the last one turns reminders off, which takes night with it.
    EXPECT_EQ(answer({"LOCAL_PUSH_NIGHT", "LOCAL_PUSH"}), std::pair(true, false));
    EXPECT_EQ(answer({"LOCAL_PUSH_NIGHT"}), std::pair(true, true));
    EXPECT_EQ(answer({"LOCAL_PUSH"}), std::pair(false, false));
}

TEST_F(SystemPopupsTest, QuittingAsksFirstAndSavesBeforeItEnds) {
    EnterStage();
    Play().SetOwnGoldValue(777);
    Open(Option);
    Tap(Option, "Quit");
    Tap(Notice, "Close");
    EXPECT_FALSE(Host::Get().IsQuitRequested());

    Tap(Option, "Quit");
    Tap(Notice, "Ok");
    EXPECT_TRUE(Host::Get().IsQuitRequested());
    // The record is read back from storage, so 777 can only be there if quitting saved it first.
    User().ReloadUserData();
    EXPECT_EQ(User().UserData->StageGold, 777);
}

TEST_F(SystemPopupsTest, WithoutANetworkCouponsOfferARetry) {
    using eUIType::Coupon, eUIType::Notice, eUIType::Option;
    EnterStage();
    Open(Option);
    Http::Get().SetOffline(true);
    Tap(Option, "Coupon");
    EXPECT_FALSE(IsOpen(Coupon));
    EXPECT_EQ(TextOf(Notice, "Desc"), Text("CanNotNetwork"));

    // The connection returns while the notice is still open, so its Ok finds the network and
    // reports it in a toast. The coupon screen is then opened by a new tap.
    Http::Get().SetOffline(false);
    Tap(Notice, "Ok");
    RunFor(1);
    EXPECT_THAT(Toasts(), testing::Contains(Text("CanNotNetwork_02")));
    Tap(Option, "Coupon");
    EXPECT_TRUE(IsOpen(Coupon));
}

}  // namespace
