/*
 * Checks how stage and boss progress scales enemies, barracks and rewards, and how debuffs and
 * damage act on them. The fixture loads the rows and growth values, then binds a boss record to
 * the first row of its chain. Tests set a clear count or difficulty, build an enemy from it and
 * read its figures; others advance the record past its last row or read it back from stored text.
 * Ratios are in ten-thousandths.
 */
#include "player/stats/BossStageInfoData.h"
#include "player/stats/StatsFixture.h"
#include "player/stats/enemies/BarrackInfo.h"
#include "player/stats/enemies/BossInfo.h"
#include "player/stats/enemies/EnemyInfo.h"

namespace {

/// Stage and boss progress, and the enemies that are scaled by it.
class EnemySideTest : public StatsFixture {
protected:
    EnemySideTest() {
        tables.Load<EnemyTableData>("ID,HP,AttackPower,MoveSpeed\n1,100,5,2");
        tables.Load<SkillTableData>("ID,AttackP\n11,15000");
        tables.Load<BarrackTableData>("ID,Hp,Skill_02,ConditionalSkill_02\n1,1000,11,5000\n2,1000,0,5000");
        tables.Load<DebuffTableData>("ID,Type,Value,Duration\n1,SLOW,2500,20000\n2,SLOW,5000,50000");
        tables.Load<ClipDropTableData>("ID,Difficulty,Mythic_rate\n1,4,9\n2,1,0\n3,2,0");
        tables.Load<BossTableData>("ID,Hp,HPP,HP_Gold,AttackPower,Skill_01\n1,1000,12000,100,10,11\n2,5");
        // Row 11002 points to 99, which has no row, so the chain has a last stage to repeat.
        tables.Load<BossStageTableData>(R"(ID,Next_ID,BossTID,DropGear,DropWeapon,DropSurvivor
                                           11001,11002,1,2,3,1
                                           11002,99,2,2,3,1)");
        tables.SetValue("Stage_Monster_HPP", 1000, true);
        tables.SetValue("Stage_Monster_AttackP", 500, true);
        tables.SetValue("Stage_Barrack_HPP", 2000, true);
        tables.SetValue("BossMax", 7);
        bosses.Init(11001);
        bosses.Load();
    }

    static EnemyInfo MakeEnemy() { return {Row<EnemyTableData>(1), "id", Vec3(0), 1}; }

    BossStageInfoData bosses;
};

TEST_F(EnemySideTest, EnemiesAndBarracksGrowWithTheStageUpToTheCap) {
    struct Case {
        int stage;
        float hp, damage, barrackHp;
    };
    // Growth counts the stages above the first and stops at stage 10. Stage 4 adds 3 x 10 percent
    // to 100 HP, and stage 50 adds 9 x 10 percent. Damage grows by 5 percent a stage and barracks
    // by 20.
    for (const Case& expected : {Case{1, 100, 5, 1000}, {4, 130, 5.75f, 1600}, {50, 190, 7.25f, 2800}}) {
        Record().StageInfo->RealStageClearCount = expected.stage;
        EXPECT_EQ(MakeEnemy().CurHp, expected.hp);
        EXPECT_EQ(MakeEnemy().Damage(), expected.damage);
        EXPECT_EQ(BarrackInfo(Row<BarrackTableData>(1)).CurHp, expected.barrackHp);
    }
}

TEST_F(EnemySideTest, TheLastStageAndTheHighestDropRowRepeat) {
    StageInfoData& stage = *Record().StageInfo;
    // The clear count goes 2, 3, 4, 5 while the stage stays at row 2, as its next row does not
    // exist. Count 2 finds the drop row of difficulty 2. There is none for 3, so the highest one,
    // row 1 at difficulty 4, serves from there on.
    for (const auto& [stageTID, dropTID] : {std::pair(2, 3), {2, 1}, {2, 1}, {2, 1}}) {
        stage.IsClearMiddle = true;
        stage.NextStage();
        stage.SetDropTable();
        EXPECT_EQ(stage.Table->ID, stageTID);
        EXPECT_EQ(stage.DropTable->ID, dropTID);
    }

    const std::string json = Stored::ToJson(stage);
    EXPECT_EQ(json, R"({"IsClearMiddle":false,"RealStageClearCount":5,"_TID":2})");
    const auto restarted = Read<StageInfoData>(json);
    restarted->Load();
    // Loading alone must also restore the drop row, which is not part of the stored text.
    EXPECT_EQ(restarted->Rates().back(), 9);
}

TEST_F(EnemySideTest, ProgressOnAnUnknownRowRestartsItsChainButKeepsItsCount) {
    const auto stage = Read<StageInfoData>(R"({"RealStageClearCount":5,"_TID":77})");
    stage->Load();
    EXPECT_EQ(stage->TID(), 1);
    EXPECT_EQ(stage->StageClearCount(), 5);

    const auto boss = Read<BossStageInfoData>(R"({"RealDiffculty":3,"_TID":77})");
    boss->Load();
    // The boss restarts at the chain's first row but keeps difficulty 3, so 1000 grows by 1.2
    // twice.
    EXPECT_FLOAT_EQ(boss->MaxHp(), 1440);
}

TEST_F(EnemySideTest, BossRewardsGrowInStepsUpToTheirCaps) {
    LocalGameData settings;
    settings.DefaultBossGearValue = 20;
    settings.SubBossGearValue = 5;
    settings.DefaultBossCardValue = 2;
    LocalGameData::Publish(settings);
    tables.SetValue("MaxDropWeaponCount", 9);
    tables.SetValue("MaxDropSurvivorCount", 5);

    // Difficulty counts up to 7, so 30 gives the same rewards. Gear gains 5 for every full 2
    // levels: 20 + 3 x 5 = 35. Weapons gain one for every 3: 2 + 2 = 4. Survivors gain one per
    // level and are cut at 5. Gold is 100 x 1.2 to the sixth power.
    for (const int difficulty : {7, 30}) {
        bosses.RealDiffculty = difficulty;
        EXPECT_EQ(bosses.DropGear(), 35);
        EXPECT_EQ(bosses.DropDropWeapon(), 4);
        EXPECT_EQ(bosses.DropSurvivor(), 5);
        EXPECT_FLOAT_EQ(bosses.HpGold(), 298.5984f);
    }
}

TEST_F(EnemySideTest, ABossKeepsItsWoundsUntilItIsBeaten) {
    bosses.BossRemainHp = 700;
    const BossInfo boss(bosses, "id", 0);
    // BossRemainHp holds the damage already dealt, so 700 of 1000 leaves 300. Damage beyond the
    // maximum still leaves 1, so a boss never starts out dead.
    EXPECT_FLOAT_EQ(boss.CurHp, 300);
    EXPECT_FLOAT_EQ(boss.Damage_01(), 15);
    bosses.BossRemainHp = 1200;
    EXPECT_FLOAT_EQ(BossInfo(bosses, "id", 0).CurHp, 1);

    bosses.OnNext();
    // The second call finds no next row: the boss stays at row 2, yet the difficulty still rises
    // to 3.
    bosses.OnNext();
    EXPECT_EQ(bosses.BossTable->ID, 2);
    EXPECT_EQ(Stored::ToJson(bosses), R"({"RealDiffculty":3,"BossRemainHp":0.0,"IsCanADS":false,"_TID":11002})");
}

TEST_F(EnemySideTest, SlowsOfDifferentRowsStackAndTheSameRowRenews) {
    EnemyInfo enemy = MakeEnemy();
    enemy.SetDebuff(Row<DebuffTableData>(1));
    enemy.UpdateDebuffs(1.5f);
    // Half a second of the first slow is left here. The same row sets it back to 2 seconds and
    // does not add a second slow, so after 1.5 more both rows act: 2 x (1 - 0.25 - 0.5) = 0.5.
    enemy.SetDebuff(Row<DebuffTableData>(1));
    enemy.SetDebuff(Row<DebuffTableData>(2));
    enemy.UpdateDebuffs(1.5f);
    EXPECT_FLOAT_EQ(enemy.MoveSpeed(), 0.5f);
    enemy.UpdateDebuffs(0.5f);
    // The first slow has now run out, and the second one's half remains.
    EXPECT_FLOAT_EQ(enemy.MoveSpeed(), 1);

    enemy.AddDebuff(eBuffType::SLOW, 9, 1.5f, DebuffData::Endless);
    enemy.AddDebuff(eBuffType::SLOW, 9, 1.5f, DebuffData::Endless);
    enemy.UpdateDebuffs(100);
    // A slow of 1.5 would turn the speed negative, so it stops at 0. Both calls used ID 9, so one
    // delete lifts it.
    EXPECT_FLOAT_EQ(enemy.MoveSpeed(), 0);
    enemy.DeleteDebuff(eBuffType::SLOW, 9);
    EXPECT_FLOAT_EQ(enemy.MoveSpeed(), 2);
}

TEST_F(EnemySideTest, ABarrackUsesItsSecondSkillFromItsThresholdAndShrugsOffSlows) {
    BarrackInfo armed(Row<BarrackTableData>(1)), plain(Row<BarrackTableData>(2));
    // The threshold is half of 1000 and includes the half itself: 501 left is too much, 500 is
    // enough.
    armed.AddHp(-499);
    EXPECT_FALSE(armed.IsSkill());
    armed.AddHp(-1);
    EXPECT_TRUE(armed.IsSkill());
    // Row 2 has a threshold but no second skill, so even 1 HP left does not trigger it.
    plain.AddHp(-999);
    EXPECT_FALSE(plain.IsSkill());

    armed.SetDebuff(Row<DebuffTableData>(1));
    EXPECT_EQ(log.TakeErrors(), "");
}

}  // namespace
