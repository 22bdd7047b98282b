// What a won stage or boss fight yields.

#include "player/Lookup.h"
#include "player/UserDataManager.h"
#include "player/clock/RandomController.h"
#include "player/links/BattleLink.h"
#include "player/record/Records.h"
#include "player/rules/PatrolController.h"

// The two branches move the player's progress on and list what was won; most of that list is paid
// by AddRewardItems at the end. The event and the patrol are refreshed in between, against the new
// progress.
RewardList UserDataManager::ClearStage() {
    const RewardList rewards = BattleLink::CurSceneType() == eSceneType::Boss ? ClearBoss() : ClearBarracks();
    if (!MissionPassData()) UserData->UnlockMissionPass();
    SetEvents();
    // If this win unlocked the patrol, its clock starts here.
    PatrolCtr->Set();
    AddRewardItems(rewards, false);
    return rewards;
}

void UserDataManager::OnEndBoss(float damageDealt) {
    BossStageInfo()->BossRemainHp = damageDealt;
}

// Gear from several sources is summed and listed as one entry. The drops, the gifts and their
// difficulty checks all describe the boss just beaten, so they have to be read before OnNext moves
// on.
RewardList UserDataManager::ClearBoss() {
    BossStageInfoData& boss = *BossStageInfo();
    RewardList rewards;
    int gear = boss.DropGear();

    const auto survivors = UpgradableSurvivors();
    if (survivors.empty()) {
        // With no survivor left to upgrade, the cards are exchanged for gear.
        gear += GearForCards(boss.DropSurvivor());
    } else {
        for (int i = 0; i < boss.DropSurvivor(); ++i) AddSurvivorByItems(PickOne(survivors), rewards);
    }
    // AddWeapon returns the cards it could not place, and these become gear too.
    gear += GearForCards(AddWeapon(boss.DropDropWeapon(), UpgradableWeapons(), rewards));

    // The first two bosses each add a fixed gift.
    if (boss.Diffculty() == 1) {
        if (const auto* weapon = RowOf<WeaponTableData>(Constant("ClearBoss_01_WeaponTID"))) {
            AddWeapon(Constant("ClearBoss_01_WeaponAmount"), {&weapon, 1}, rewards);
        }
        gear += Constant("ClearBoss_01_GearValue");
    } else if (boss.Diffculty() == 2) {
        const auto* survivor = RowOf<SurvivorTableData>(Constant("ClearBoss_02_SurvivorTID"));
        for (int i = 0; i < Constant("ClearBoss_02_SurvivorAmount"); ++i) AddSurvivorByItems(survivor, rewards);
    }
    rewards.push_back({.RewardType = eRewardType::GEAR, .Value = gear});

    // Free keys are used up before bought ones. If the player has neither, nothing is deducted.
    const eCostType key = Balance(eCostType::FREE_BOSS_KEY) > 0 ? eCostType::FREE_BOSS_KEY : eCostType::CASH_BOSS_KEY;
    if (Balance(key) > 0) UserData->OwnCost[key] -= 1;

    boss.OnNext();
    return rewards;
}

RewardList UserDataManager::ClearBarracks() {
    StageInfoData& stage = *StageInfo();
    // Copied before NextStage, so the rewards are those of the stage just won whatever happens to
    // the record. A default row stands in when there is no table.
    const ClipDropTableData drop = stage.DropTable ? *stage.DropTable : ClipDropTableData();
    RewardList rewards;

    int clipCount = drop.Box_02;
    // Gear and Box_01 are paid only if the middle was not cleared already: with Box_01 at 2 and
    // Box_02 at 3, the player gets 5 clips, otherwise 3.
    if (!stage.IsClearMiddle) {
        if (drop.Gear > 0) rewards.push_back({.RewardType = eRewardType::GEAR, .Value = drop.Gear});
        clipCount += drop.Box_01;
    }

    // Has to come before AddStageUnlocks, which compares the unlock stages with the new clear
    // count.
    stage.NextStage();
    AddStageUnlocks(rewards);
    if (drop.Crystal > 0) rewards.push_back({.RewardType = eRewardType::CASH, .Value = drop.Crystal});
    AddGachaClips(eClipPartType::ALL, clipCount, stage.Rates(), rewards, RandomController::SharedStream);
    // Picks the drop table for the next win, so it follows both the use of the old one and the
    // step to the new stage.
    stage.SetDropTable();
    return rewards;
}

void UserDataManager::AddStageUnlocks(RewardList& rewards) {
    const int clearCount = StageInfo()->StageClearCount();
    const auto isEarned = [clearCount](const auto* row) {
        // The comparison is strict: a clear count of 6 earns values up to 5. Lower values match as
        // well, so an unlock missed earlier is caught up, and the ownership checks below prevent
        // repeats.
        return row->UnlockType == eUnlockType::STAGE_CLEAR && row->UnlockValue < clearCount;
    };

    for (const WeaponTableData* row : AllRows<WeaponTableData>()) {
        if (row->UnlockStage >= clearCount || IsOwnWeapons(row->ID)) continue;
        rewards.push_back({eRewardType::WEAPON, row->ID, 0, 1});
        // Weapons enter the inventory right here, while guns, survivors and costumes only get a
        // reward entry in this method.
        UserData->OwnWeapons.push_back(std::make_shared<UserWeaponData>(row));
    }
    for (const GunTableData* row : AllRows<GunTableData>()) {
        if (row->UnlockStage < clearCount && !IsOwnGun(row->ID)) rewards.push_back({eRewardType::GUN, row->ID, 0, 1});
    }
    for (const SurvivorTableData* row : AllRows<SurvivorTableData>()) {
        if (isEarned(row) && !GetUnitInfo(row->ID)) rewards.push_back({eRewardType::SURVIVOR, row->ID, 0, 1});
    }
    for (const CostumTableData* row : AllRows<CostumTableData>()) {
        if (isEarned(row) && !IsOwnCostume(row)) rewards.push_back({eRewardType::COSTUME, row->ID, 0, 1});
    }
}
