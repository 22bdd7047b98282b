/*
 * Works the cloud, review and notice popups by taps and the back key, and checks what they leave
 * behind: files in the cloud folder, toasts, opened links and the player's record. Settings and
 * remote configuration are files that must be written before the screens start. The cloud tests
 * send their requests through one helper that also accepts the question in between.
 */
#include "battle/flow/PlayManager.h"
#include "engine/host/Host.h"
#include "framework/core/Core.h"
#include "framework/events/JobManager.h"
#include "framework/scenes/SceneLoadManager.h"
#include "framework/storage/PlayerPrefsExt.h"
#include "player/record/UserDatas.h"
#include "player/stats/StageInfoData.h"
#include "services/SocialController.h"
#include "support/ScreenFixture.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class ServicePopups : public ScreenFixture {
protected:
    static constexpr eUIType Cloud = eUIType::Data, Review = eUIType::Review;

    void StartWith(std::string_view settings) {
        data.Write("settings.json", settings);
        StartScreens();
    }

    // Serves requests that fail as well as those that work: in both cases the loading screen has
    // to be gone at the end, or the player would be stuck behind it.
    void Confirm(std::string_view button) {
        Tap(Cloud, button);
        Tap(eUIType::Notice, "Ok");
        Settle();
        EXPECT_FALSE(IsOpen(eUIType::LoadingData));
    }

    // Puts version 99.1 on offer and connects again. The callback comes when the player may go on,
    // so hasStarted tells whether the notice has let the game start.
    void OfferUpdate(bool isForced) {
        data.Write("remote_config.json",
                   fmt::format(R"({{"NewVersionData": {{"AOS_Version": "99.1", "IsForce": {}}}}})", isForced));
        StartWith(R"({"store_url": "https://store.example/game"})");
        // One test calls this twice, and the declined first offer has left the flag true.
        hasStarted = false;
        Core::Instance().ConnectNetwork(false, true, [this] { hasStarted = true; });
        Settle();
    }

    bool hasStarted = false;
};

TEST_F(ServicePopups, TheCloudCopyIsSavedAndDeletedAfterSigningIn) {
    Open(Cloud);
    Shot("cloud_signed_out");
    EXPECT_FALSE(IsShown(Cloud, "Read") || IsShown(Cloud, "Save") || IsShown(Cloud, "Delete"));
    Tap(Cloud, "Login");
    Settle();
    EXPECT_EQ(TextOf(Cloud, "Name"), Text("Option_10"));

    // There is no copy yet, and a deletion must still end with a toast.
    Confirm("Delete");
    EXPECT_THAT(Toasts(), Contains(Text("MESSAGE_015")));
    Confirm("Save");
    // The name is the time of saving without leading zeros, so 09:00 on 1 March reads "2027-3-1
    // 9:0:". The seconds are left open because they depend on the frames run so far.
    EXPECT_THAT(TextOf(Cloud, "Name"), HasSubstr("2027-3-1 9:0:"));
    Shot("cloud_saved");
    Confirm("Delete");
    EXPECT_EQ(TextOf(Cloud, "Name"), Text("Option_10"));
    EXPECT_THAT(FilesBelow(data.Root() / "cloud"), IsEmpty());

    // This removes a folder only if it is empty, which the deletion above has seen to. The save
    // then has no place to write to.
    remove(data.Root() / "cloud");
    Confirm("Save");
    EXPECT_THAT(Toasts(), Contains(Text("MESSAGE_012")));
    EXPECT_THAT(log.TakeErrors(), HasSubstr("cannot be reached"));
}

TEST_F(ServicePopups, AFailedSignInSaysSo) {
    data.Write("cloud", "a file in the folder's place");
    Open(Cloud);
    Tap(Cloud, "Login");
    Settle();
    EXPECT_THAT(log.TakeErrors(), HasSubstr("SocialLoginFailed_True"));
    EXPECT_THAT(Toasts(), ElementsAre(Text("MESSAGE_010")));
    EXPECT_FALSE(IsOpen(eUIType::LoadingData));
}

TEST_F(ServicePopups, AnUnusableCloudCopyChangesNothing) {
    User().Social->Login();
    const std::string own = User().GetSaveDatas();
    const auto record = User().UserData;
    // A well-formed record whose stage id is unknown, so that parsing alone cannot refuse it.
    UserDatas unknownStage;
    unknownStage.StageInfo = Stored::FromJson<std::shared_ptr<StageInfoData>>(R"({"_TID": 987654})");
    Open(Cloud);

    // The copies get harder to refuse: an empty text, one cut after 40 characters, a number in
    // place of a record, a default record and the one with the unknown stage.
    for (const std::string& copy :
         {std::string(), own.substr(0, 40), PlayerPrefsExt::SetObject("x", 5),
          PlayerPrefsExt::SetObject("x", UserDatas()), PlayerPrefsExt::SetObject("x", unknownStage)}) {
        data.Write("cloud/player_Ruvo_GameData.save", copy);
        // The toast of the previous copy has to fade first, or the exact match below would count
        // it too.
        RunUntil([] { return Toasts().empty(); });
        Confirm("Read");
        EXPECT_THAT(Toasts(), ElementsAre(Text("MESSAGE_011")));
        // This compares pointers, so even an equal record in a new object would fail.
        EXPECT_EQ(User().UserData, record);
        EXPECT_EQ(PreferenceStore::Get().GetString(PlayerPrefsExt::PreferenceKey(PlayerPrefsExt::GameData)), own);
    }
    EXPECT_THAT(log.TakeErrors(), HasSubstr("CloudData"));
}

TEST_F(ServicePopups, AGameMovesBetweenTwoInstallationsThroughOneFolder) {
    // Each data folder stands for one installation, and the shared folder is the path by which the
    // game gets from one to the other.
    const TempFolder shared, other;
    const std::string settings = fmt::format(R"({{"cloud_dir": "{}"}})", shared.Root().string());
    StartWith(settings);
    User().Social->Login();
    User().AddCostValue(eCostType::CRYSTAL, 1234);
    User().StageInfo()->NextStage();
    const int stage = User().CurStageTID();
    Open(Cloud);
    Confirm("Save");

    other.Write("settings.json", settings);
    options.dataFolder = other.Root();
    StartInStage();
    EXPECT_EQ(User().Cash(), 0);
    PlayManager::Instance().OnStopGame(true);
    Screens().ActiveUI(Cloud);
    Settle();
    Confirm("Read");
    RunUntil([] { return !SceneLoadManager::Instance().IsChangeScene; });
    EXPECT_EQ(PlayManager::Instance().StageTable->ID, stage);
    // The stop made before the popup was opened must not carry over into the loaded game.
    EXPECT_TRUE(JobManager::Instance().IsUpdate());

    StartInStage();
    EXPECT_EQ(User().Cash(), 1234);
    EXPECT_EQ(User().CurStageTID(), stage);
    EndGame();
}

TEST_F(ServicePopups, OnlyAHappyPlayerIsSentToTheStore) {
    StartWith(R"({"store_url": "https://store.example/game"})");
    Open(Review);
    Shot("review_question");
    // Back counts as a no here: the popup stays open and turns to its thanks.
    PressBack();
    EXPECT_TRUE(IsShown(Review, "Thanks"));
    Shot("review_thanks");
    Tap(Review, "Done");
    EXPECT_FALSE(IsOpen(Review));
    EXPECT_THAT(Host::Get().SimulatedLinks(), IsEmpty());

    Open(Review);
    // A reopened popup has to begin with its question again, not with the page it was closed on.
    EXPECT_FALSE(IsShown(Review, "Thanks"));
    Tap(Review, "Yes");
    Shot("review_request");
    Tap(Review, "Rate");
    EXPECT_FALSE(IsOpen(Review));
    EXPECT_THAT(Host::Get().SimulatedLinks(), ElementsAre("https://store.example/game"));
}

TEST_F(ServicePopups, WithoutAStoreNoReviewIsAskedFor) {
    Open(Review);
    Tap(Review, "Yes");
    Shot("review_no_store");
    EXPECT_FALSE(IsShown(Review, "Rate"));
    PressBack();
    EXPECT_FALSE(IsOpen(Review));
}

TEST_F(ServicePopups, AnUpdateCanBeDeclinedUnlessItIsForced) {
    OfferUpdate(false);
    Shot("update");
    EXPECT_THAT(TextOf(eUIType::Notice, "Desc"), HasSubstr("99.1"));
    EXPECT_FALSE(hasStarted);
    PressBack();
    EXPECT_TRUE(hasStarted);

    OfferUpdate(true);
    // Back does not dismiss a forced notice, so Ok can still be tapped. That opens the store and
    // asks to quit, and the start is never reported. The single link also shows that the declined
    // offer opened none.
    PressBack();
    Tap(eUIType::Notice, "Ok");
    EXPECT_FALSE(hasStarted);
    EXPECT_TRUE(Host::Get().IsQuitRequested());
    EXPECT_THAT(Host::Get().SimulatedLinks(), ElementsAre("https://store.example/game"));
}

}  // namespace
