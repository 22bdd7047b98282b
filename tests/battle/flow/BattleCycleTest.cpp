/*
 * Plays whole battles from the lobby through start, end, reward and payout back to the lobby, and
 * compares the running game with the record it stores. OnEndGame settles the result, OnReward or
 * OnEndReward pays it out, and the scene change that follows empties or rebuilds the car. Gold
 * passes through a stage in which it is earned but not yet part of the own gold, so many tests
 * look at the stored record first and at the purse only after AwaitGold. Other tests cover the
 * energy that pays for skills and grenades, and the texture pages held across these transitions.
 */
#include <set>

#include "battle/flow/FlowFixture.h"
#include "battle/projectiles/Grenade.h"
#include "engine/base/Parse.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "framework/options/LocalGameData.h"
#include "player/stats/UserGunData.h"

namespace {

// Each test gets a fresh fixture, so it starts in the lobby with StartGold and no box bought.
class BattleCycleTest : public FlowFixture {
protected:
    /// Loses a battle in which 300 gold were earned, 101 of them still in the air.
    void LoseWithGold() {
        Play().OnStartGame();
        Play().AddGold(199);
        Play().AddGetGoldByUI(101, {}, 10);
        // A failed ASSERT returns from this helper only, which is why the helper must be void.
        ASSERT_TRUE(Play().OnEndGame(false));
    }
};

// The 300 gold of the defeat are doubled once to 600. Neither a second end, a second reward call
// nor a late coin may change that sum.
TEST_F(BattleCycleTest, ADefeatPaysOnceAndNoSaveLosesThePayout) {
    LoseWithGold();
    // The battle has already been lost, so a victory reported afterwards is refused.
    EXPECT_FALSE(Play().OnEndGame(true));
    Play().OnReward(true);
    Play().OnReward(false);
    Play().AddGold(40);  // a late coin
    EXPECT_EQ(Play().ActionGold(), 600);

    // Saving at every check catches the payout at different moments of its flight. Whatever part
    // has landed, the record must hold 100000 + 600, or quitting halfway would lose the rest.
    RunUntil([] {
        Play().SaveData(false);
        EXPECT_EQ(StoredRecord()->StageGold, StartGold + 600);
        return Play().IsLobby() && Play().ActionGold() == 0;
    });
    EXPECT_EQ(Play().OwnGoldValue(), StartGold + 600);
    EXPECT_EQ(Play().InGameGetGold, 0);
}

TEST_F(BattleCycleTest, TheMiddleRewardComesOnceAStageAndThePayoutWaitsBehindIt) {
    LocalGameData settings = LocalGameData::Value();
    settings.StageRewardBarrackNumber = 0;
    LocalGameData::Publish(settings);
    // Taken before the first battle and raised by one drop, so a second grant of the middle reward
    // would exceed it.
    const int gear = User().Gear() + User().StageInfo()->DropTable->Gear;

    LoseWithGold();
    Play().OnReward(false);
    // The reward is granted at once, but the way to the lobby stays closed until OnEndReward. The
    // payout of 300 follows only then.
    EXPECT_FALSE(SceneLoadManager::Instance().IsChangeScene);
    EXPECT_FALSE(User().OwnClipDatas().empty());
    Play().OnEndReward();
    EXPECT_EQ(StoredRecord()->StageGold, StartGold + 300);
    AwaitScene();

    LoseWithGold();
    Play().OnReward(false);
    // With the middle reward already taken in this stage, the same call goes straight to the scene
    // change.
    EXPECT_TRUE(SceneLoadManager::Instance().IsChangeScene);
    EXPECT_EQ(User().Gear(), gear);
}

TEST_F(BattleCycleTest, LeavingLosesWithoutCountingAFailureAndKeepsTheCar) {
    User().UserData->StageInfo->RealStageClearCount = 50;  // far enough for the roulette
    const auto box = BuyArmedBox();
    Play().OnStartGame();
    Play().LeaveGame();
    // Leaving does not have to reach the FAIL state within the call, so the test runs the game
    // until it does.
    RunUntil([] { return Play().GameStateType() == eGameStateType::FAIL; });
    EXPECT_EQ(Play().PlayData()->FaileCount, 0);

    Play().OnReward(false);
    AwaitScene();
    // The very same box data must come back, now with newly built objects for the box and its
    // weapon.
    ASSERT_THAT(Boxes(), testing::ElementsAre(box));
    EXPECT_TRUE(box->BoxObj && box->SelectWeapon->WeaponObj);

    // A regular defeat is the counterpart: it raises the count from 0 to 1.
    LoseWithGold();
    EXPECT_EQ(Play().PlayData()->FaileCount, 1);
}

TEST_F(BattleCycleTest, AStartedAndALostBattleLeaveOnTheGpuOnlyThePagesThatTheyDraw) {
    // What the frame does not draw has gone already: the lobby's pages a moment into the battle, and those of what the
    // result's panel hides, such as the survivor, once it is lost.
    const auto expectOnlyWhatIsDrawn = [&](const char* when) {
        // The figure held is compared with the one after a forced drop. A page that was held
        // without being drawn would make the second figure smaller.
        const int held = DrawFrames(2);
        Renderer::Get().DropUndrawnTextures();
        EXPECT_EQ(held, DrawFrames(1)) << when;
    };
    BuyArmedBox();
    // The lobby has to be drawn first, so that there are pages of its own to let go of.
    DrawFrames(60);
    Play().OnStartGame();
    DrawFrames(30);
    expectOnlyWhatIsDrawn("started");
    DrawFrames(60);
    Play().LeaveGame();
    DrawUntil([] { return Play().GameStateType() == eGameStateType::FAIL; });
    expectOnlyWhatIsDrawn("lost");
}

TEST_F(BattleCycleTest, TheStartOfABattleLetsGoOfNoPageThatItsScreenThenReadsAgain) {
    for (const bool isBoss : {false, true}) {
        SCOPED_TRACE(isBoss ? "a boss fight" : "a stage battle");
        isBoss ? EnterBoss() : EnterStage();
        DrawFrames(60);
        // Empties the log, so that only what is written from the start of the battle on is
        // examined.
        log.TakeOtherLines();
        Play().OnStartGame();
        DrawFrames(120);
        // The renderer names each page that it lets go of, and each that it reads.
        std::string dropped;
        std::set<std::string> readAgain;
        const std::string lines = log.TakeOtherLines();
        // The lines are read in order, so a page counts only if it was dropped before it was read
        // in.
        for (const std::string_view line : Split(lines, "\n")) {
            const size_t end = line.find(" in,");
            if (line.starts_with("GPU: out ")) {
                dropped += line;
            } else if (line.starts_with("GPU: ") && end != std::string_view::npos) {
                // The prefix "GPU: " has five characters. In "GPU: atlas in," the end is found at
                // 10, and the five characters from 5 on give "atlas".
                const std::string page(line.substr(5, end - 5));
                // The space before the name and the bracket after it keep a page from matching
                // another whose name merely contains it.
                if (dropped.find(fmt::format(" {} (", page)) != std::string::npos) readAgain.insert(page);
            }
        }
        EXPECT_THAT(readAgain, testing::IsEmpty());
    }
}

TEST_F(BattleCycleTest, CollectingALostBattlesGoldKeepsThePagesThatTheLoadingScreenDraws) {
    Play().OnStartGame();
    DrawFrames(60);
    Play().LeaveGame();
    DrawUntil([] { return IsOpen(eUIType::Fail); });
    Settle();
    // Measured after the popup has settled, as the least that must still be held after the frame
    // of the close.
    const int held = DrawFrames(1);
    Screens().Get(eUIType::Fail)->OnClickClose();
    ASSERT_TRUE(SceneLoadManager::Instance().IsChangeScene);
    // The frame of the close draws no screen, and the loading screen's pages, which the popup's had shared, would go
    // with it only to be read again in the next.
    EXPECT_GE(DrawFrames(1), held);
    AwaitScene();
}

TEST_F(BattleCycleTest, AVictoryTradesTheCarAndTheGoldForTheLeadersStartGold) {
    // A weak pointer, so that the test does not itself keep the box alive and hide its release.
    const std::weak_ptr<CarBoxInfo> box = BuyArmedBox();
    Play().OnUpgradeEnergy();
    Play().OnStartGame();
    Play().AddGetGoldByUI(500, {}, 10);
    // The stat counts in ten-thousandths: 1019999 is 101.9999, and the fraction is cut off, which
    // leaves 101 gold.
    Play().PlayerInfo->LeaderUnitInfo->ClipStats->Add(eWeaponEnhanceType::START_GOLD, 1019999);

    ASSERT_TRUE(Play().OnEndGame(true));
    EXPECT_FALSE(box.expired());
    // The record is already that of the next stage, without boxes or energy levels, while the box
    // of the won battle still exists in memory.
    const auto stored = StoredRecord();
    EXPECT_EQ(stored->StageGold, 101);
    EXPECT_EQ(stored->StageInfo->RealStageClearCount, 2);
    EXPECT_EQ(stored->StagePlayData->EnergyLevel, 0);
    EXPECT_TRUE(stored->PlayerSaveBox[eSceneType::Stage].empty());

    Play().OnEndReward();
    AwaitScene();
    EXPECT_TRUE(Boxes().empty());
    // The old gold and the 500 earned are gone, and the new 101 are still on their way, although
    // the record counts them already.
    EXPECT_EQ(Play().OwnGoldValue(), 0);
    AwaitGold();
    EXPECT_EQ(Play().OwnGoldValue(), 101);
}

TEST_F(BattleCycleTest, TheBossFightNeedsAKeyAndHasItsOwnCarAndGold) {
    User().UserData->OwnCost[eCostType::FREE_BOSS_KEY] = 0;
    Play().GotoBoss();
    EXPECT_TRUE(Showed("short of FREE_BOSS_KEY"));
    EXPECT_FALSE(SceneLoadManager::Instance().IsChangeScene);

    User().UserData->OwnCost[eCostType::FREE_BOSS_KEY] = 1;
    Play().GotoBoss();
    AwaitScene();
    EXPECT_EQ(Play().OwnGoldValue(), 0);
    Play().OnAddOwnGold(5000);
    const auto bottom = BuyArmedBox(), top = BuyArmedBox();
    // Both boxes cost the same, so this is also the price of the one that stays.
    const float refund = bottom->BuyCostValue();

    Play().GotoLobby();
    AwaitScene();
    EXPECT_TRUE(Boxes().empty());
    // Going to the lobby destroys the objects in the scene, but the data of the box stays usable
    // for the scrapping below.
    EXPECT_FALSE(bottom->BoxObj || bottom->SelectWeapon->WeaponObj);

    Play().OnTrashByBossScene(bottom);
    // The second call must find nothing to scrap, or the box would be refunded twice.
    Play().OnTrashByBossScene(bottom);
    EXPECT_THAT(User().UserData->PlayerSaveBox[eSceneType::Boss], testing::ElementsAre(top));
    EXPECT_EQ(top->BoxNum, 0);
    EXPECT_EQ(top->SelectWeapon->BoxNumber, 0);
    // With a price p, two boxes leave 5000 - 2p, and one refund brings that to 5000 - p. The
    // stage's gold is untouched.
    EXPECT_EQ(User().UserData->BossGold, 5000 - refund);
    EXPECT_EQ(Play().OwnGoldValue(), StartGold);
}

TEST_F(BattleCycleTest, EnergyGrowsOnlyWhileTheBattleRuns) {
    const BattlePlayData& energy = *Play().PlayData();
    Play().OnStartGame();
    Play().OnStartGame();  // a double tap starts no second timer
    // Two and a half periods give 2 points. A second timer would have given about twice as many.
    RunFor(energy.EnergySeconds() * 2.5);
    EXPECT_EQ(energy.CurValue, 2);

    Play().OnStopGame(true);
    RunFor(energy.EnergySeconds() * 2);
    Play().OnStopGame(false);
    // The two periods of the pause do not count. One more period, with at most the half left over
    // from before, adds a single point: 3, not 5.
    RunFor(energy.EnergySeconds());
    EXPECT_EQ(energy.CurValue, 3);

    Play().OnEndGame(false);
    RunFor(energy.EnergySeconds() * 2);
    EXPECT_EQ(energy.CurValue, 3);
}

TEST_F(BattleCycleTest, TheCheapestWeaponPaysForTheSkillOfItsWholeKind) {
    // Two weapons of one kind share a TID, and OnUseBoxSkill is called with the TID rather than
    // with a weapon.
    const auto dear = BuyArmedBox()->SelectWeapon, cheap = BuyArmedBox()->SelectWeapon;
    Play().OnStartGame();
    cheap->Enhance[eWeaponEnhanceType::SKILL_COST] = {5000};
    const auto cost = static_cast<float>(cheap->EnergyCost());
    float& energy = Play().PlayData()->CurValue;

    // One point short of even the reduced price, so no skill may start.
    energy = cost - 1;
    Play().OnUseBoxSkill(cheap->TID());
    EXPECT_FALSE(Play().OnUsingSkills(cheap->TID()));

    energy = cost * 2;
    Play().OnUseBoxSkill(cheap->TID());
    Play().OnUseBoxSkill(cheap->TID());
    EXPECT_TRUE(dear->IsUsingSkill && cheap->IsUsingSkill);
    // Both weapons fire for one reduced price, and the second tap costs nothing because the skill
    // is already running: 2 * cost - cost.
    EXPECT_EQ(energy, cost);
}

TEST_F(BattleCycleTest, KillsHealTheBoxChargeTheAutomaticSkillAndPayEnergyOnceASkill) {
    const auto box = BuyArmedBox();
    WeaponData& weapon = *box->SelectWeapon;
    Play().OnStartGame();
    weapon.Enhance = {{eWeaponEnhanceType::HP_RECOVER, {70000}},
                      {eWeaponEnhanceType::AUTO_SKILL, {40000}},
                      {eWeaponEnhanceType::KILL_GET_ENERGY_02, {10000}}};
    box->CurHp = 100;

    BaseUnit& victim = Barrack();
    // The second argument is false for the first four calls and true for the other five. OnKill is
    // called directly, and no frame runs in between in which the energy timer could add a point.
    for (int kill = 0; kill < 9; ++kill) weapon.OnKill(true, kill >= 4, victim);
    Screens().OnStopAllParticleImages();
    EXPECT_EQ(box->CurHp, 107);
    EXPECT_EQ(Play().PlayData()->CurValue, 1);

    RunFrames();
    EXPECT_TRUE(weapon.IsUsingSkill && weapon.IsAutoSkill);
    // The count of kills starts again from 0 once the automatic skill has been released.
    EXPECT_EQ(weapon.AutoSkillCount, 0);
}

TEST_F(BattleCycleTest, EveryHitLightsTheExtraSkillAndOnlyARegularOneSlows) {
    const TableManager& tables = TableManager::Instance();
    WeaponData& weapon = *BuyArmedBox()->SelectWeapon;
    StartQuietBattle();
    weapon.Skill_01 = tables.GetSearchTable<SkillTableData>([](const auto& skill) { return skill.Debuff; });
    const auto* pepper = tables.GetSearchTable<ClipTableData>(
        [](const auto& clip) { return clip.EnhanceType == eWeaponEnhanceType::ADD_ALL_SKILL; });
    weapon.ClipStats.Add(pepper->EnhanceType, pepper->Stat);

    for (const bool isSkill : {false, true}) {
        EnemyUnit& zombie = PlaceDummy(Walker, 40, isSkill ? 2 : 1);
        // Held as a shared pointer, so the figures can still be read if the unit itself is
        // recycled.
        const std::shared_ptr<EnemyInfo> info = zombie.Info;
        weapon.OnHIT(isSkill, zombie);
        // Reads in both directions: after a regular hit the speed must differ from the table's,
        // after a skill hit it must equal it.
        EXPECT_EQ(info->MoveSpeed() == info->Table->MoveSpeed, isSkill);
        // The loss of hit points is what shows that the extra skill has struck.
        RunUntil([&] { return info->CurHp < info->MaxHp(); }, 3);
    }
}

TEST_F(BattleCycleTest, AGrenadeIsThrownOnlyForItsPrice) {
    StartQuietBattle();
    const auto cost = static_cast<float>(User().GetEquipSubWeaponData()->EnergyCost());
    float& energy = Play().PlayData()->CurValue;
    // With a price of 5 this is 9: the first throw leaves 4, which is too little for the second.
    energy = cost * 2 - 1;
    Play().OnUseUnitSkill(0);
    Play().OnUseUnitSkill(0);
    EXPECT_EQ(energy, cost - 1);
    RunFrames(5);
    EXPECT_EQ(std::ranges::count_if(Scene::Get().Root().AllBelow<Grenade>(), &Grenade::IsLive), 1);
}

}  // namespace
