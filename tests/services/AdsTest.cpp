/*
 * Checks that ads and the offerwall pay their reward once and that a failed ad load is tried
 * again. Provider signals are raised by hand, so no real ad network takes part.
 */
#include "platform/services/AdService.h"
#include "services/AdsController.h"
#include "services/Offerwall.h"
#include "services/ServicesFixture.h"

namespace {

using Ads = ServicesFixture;

TEST_F(Ads, AShownAdRewardsItsRequesterOnceAndIsReplaced) {
    Start();
    AdsController& ads = *User().AdsCtr;
    ads.UseTestDevices();
    int rewards = 0;
    ads.OnShow([&] { ++rewards; }, "Gold");
    Providers::Get().ads->rewardReceived.Raise("rewarded", nullptr);

    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(ads.ShowCount, 2);
    EXPECT_TRUE(ads.IsReady());
    EXPECT_THAT(SentEvents(), HasSubstr(R"("event":"ad_impression","parameters":{"ad_platform":"house","ad_source":)"));
}

TEST_F(Ads, AFailedLoadIsRetriedOnlyOnline) {
    Start();
    Http::Get().SetOffline(true);
    AdsController& ads = *User().AdsCtr;
    const Signal<const std::string&, const AdInfo*>& loadFailed = Providers::Get().ads->loadFailed;
    ads.OnShow(nullptr, "Gold");
    loadFailed.Raise("rewarded", nullptr);
    RunFor(2);
    EXPECT_FALSE(ads.IsReady());

    // The failure while offline led to no new load within two seconds. Online, the retry comes
    // after a delay: the ad is not ready at once but is two seconds later.
    Http::Get().SetOffline(false);
    loadFailed.Raise("rewarded", nullptr);
    EXPECT_FALSE(ads.IsReady());
    Pass(2s);
    RunFrames();
    EXPECT_TRUE(ads.IsReady());
    EXPECT_THAT(log.TakeErrors(), AllOf(HasSubstr("rewarded_IsNet_False"), HasSubstr("rewarded_IsNet_True")));
}

TEST_F(Ads, TheOfferwallPaysThroughOneListener) {
    data.Write("settings.json", R"({"offerwall_reward": 7})");
    Start();
    Offerwall::Init();
    // Starting twice must not add a second listener, and showing twice must not pay twice: the
    // total stays at 7, not 14.
    Offerwall::Init();
    Offerwall::Show();
    Offerwall::Show();
    EXPECT_EQ(User().Cash(), 7);
}

}  // namespace
