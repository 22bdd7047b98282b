/*
 * Loads a cloud copy over a running game while currency is still flying to its counter, once from
 * the stage lobby and once from a boss battle. Both tests write a poor record as the copy, play on
 * to a richer one, swap the records and check that nothing of the old game reached the loaded one.
 */
#include "framework/scenes/SceneLoadManager.h"
#include "player/record/Records.h"
#include "services/SocialController.h"
#include "support/BattleFixture.h"

namespace {

class CloudLoad : public BattleFixture {
protected:
    /// Saves a copy with 500 gold and one box, then plays on to a richer record.
    void SaveAndGoOn() {
        AddBox(Saw);
        User().UserData->StageGold = User().UserData->BossGold = 500;
        data.Write("cloud/player_Ruvo_GameData.save", User().GetSaveDatas());
        AddBox(Gatling);
        Play().SetOwnGoldValue(9000);
    }

    void LoadWhileCurrencyFlies() {
        Open(eUIType::Data);
        Tap(eUIType::Data, "Read");
        // Holding the old record keeps it alive after the swap, so its gold can still be read and
        // the loop below sees the change as a new pointer.
        const std::shared_ptr<UserDatas> old = User().UserData;
        Play().AddGetGoldByUI(70, {}, 7);
        User().StartUI_AddGetCostValue(eCostType::CRYSTAL, {}, {500, 500}, 100, 10);
        finger.Tap(NodeOf(eUIType::Notice, "Ok"));
        while (User().UserData == old) {
            ASSERT_GT(User().DummyOwnCost[eCostType::CRYSTAL], 0) << "it has landed too early to show anything";
            RunFrames();
        }

        // The player may quit at any moment of the scene change.
        while (SceneLoadManager::Instance().IsChangeScene) {
            Play().SaveData(true);
            RunFrames();
        }
        RunFor(3);
    }

    static void ExpectTheCopy(eSceneType mode) {
        EXPECT_EQ(User().UserData->StageGold, 500);
        EXPECT_EQ(User().UserData->BossGold, 500);
        EXPECT_EQ(User().Cash(), 0);
        EXPECT_EQ(User().UserData->PlayerSaveBox[mode].size(), 1u);
    }
};

TEST_F(CloudLoad, TakesNothingFromTheLobbyThatItReplaces) {
    EnterStage();
    SaveAndGoOn();
    const std::shared_ptr<UserDatas> old = User().UserData;
    LoadWhileCurrencyFlies();
    // 9000 plus the 70 in flight: the flying gold still lands, but in the record it was earned in.
    EXPECT_EQ(old->StageGold, 9070);
    ExpectTheCopy(eSceneType::Stage);
    // A second start shows that the copy was stored too.
    StartInStage();
    ExpectTheCopy(eSceneType::Stage);
}

TEST_F(CloudLoad, TakesNothingFromTheBossFightThatItReplaces) {
    EnterBoss();
    SaveAndGoOn();
    StartBattle();
    RunFor(1);
    LoadWhileCurrencyFlies();
    ExpectTheCopy(eSceneType::Boss);
    EXPECT_EQ(User().BossStageInfo()->BossRemainHp, 0);
}

}  // namespace
