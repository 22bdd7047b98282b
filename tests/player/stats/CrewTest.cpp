/*
 * Checks how a survivor's level, costume, clips and guns turn into figures, and how the car and
 * its boxes use them. Small tables with round numbers are loaded first, because the record's guns,
 * weapons and survivor are built from their rows. Ratios are stored in ten-thousandths, so 5000 is
 * a half. Tests change the shared record or the survivor, trigger a refresh, a start or a load,
 * and compare the result with a sum that can be done by hand.
 */
#include "player/stats/ClipData.h"
#include "player/stats/PlayerCarInfo.h"
#include "player/stats/StatsFixture.h"
#include "player/stats/UserGunData.h"

namespace {

using enum eWeaponEnhanceType;

/// Survivors with their clips and guns, and the car and boxes that they ride in.
class CrewTest : public StatsFixture {
protected:
    CrewTest() {
        tables.Load<SurvivorTableData>("ID,GroupID,Add_HP,Add_Attack,HP_UP,Attack_UP\n1,7,1000,2000,100,200");
        tables.Load<SurvivorEXPTableData>("ID,Level,Need_Card,MountClipCount\n1,1,2,1\n2,2,5,1\n3,3,0,2");
        tables.Load<CostumTableData>(R"(ID,GroupID,SkinPart,UnlockType,StatType_01,StatValue_01
                                        1,7,HEAD,CRYSTAL,ATTACK_POWER,300
                                        2,7,BODY,CRYSTAL,ATTACK_POWER,50
                                        3,7,HEAD,DEFAULT
                                        4,7,BODY,DEFAULT)");
        // Clip 1 starts at grade 3 and gains 50 for each grade above that. Clips 4 and 5 carry a
        // skill id as their stat, which must not be summed like the others.
        tables.Load<ClipTableData>(R"(ID,Type,StartGrade,EnhanceType,Stat,StatP
                                      1,ALL,3,KILL_GOLD,100,50
                                      2,MELEE,1,KILL_GOLD,1000
                                      3,LEADER,1,METTER,25000
                                      4,ALL,1,ADD_ALL_SKILL,11
                                      5,ALL,1,ADD_ALL_SKILL,12)");
        tables.Load<SkillTableData>("ID,AttackP,Pierce,Split_Range\n11,20000,2,30000");
        tables.Load<GunTableData>("ID,SlotType,Skill,AttackPower,EnchantP\n1,1,11,100,10\n2,2,11,100,10");
        tables.Load<WeaponTableData>("ID,Type,Skill_01\n1,MELEE,11\n2,LONGRANGE,11");
        tables.Load<WeaponLevelTableData>("ID,NeedUpgrade,LvupP,UpGradeP\n1,120,12500,11500\n2,100,15000,11500");
        // Two groups lie in one table, with group 2 first, so neither the row order nor the next
        // ID alone tells which box follows which.
        tables.Load<BoxTableData>(R"(ID,GroupID,Level,NeedGold,HP
                                     21,2,1,1,1
                                     22,2,2,1,1
                                     23,2,3,1,1
                                     11,1,1,100,200
                                     12,1,2,300,400)");
        tables.SetValue("DefaultUnlockLv", 3);

        for (const int tid : {1, 2}) {
            Record().OwnGuns.push_back(std::make_shared<UserGunData>(Row<GunTableData>(tid)));
            Record().OwnWeapons.push_back(std::make_shared<UserWeaponData>(Row<WeaponTableData>(tid)));
        }
        Record().SelectGunTID = 1;
        Record().SelectSubWeaponTID = 2;
        survivor = Record().OwnUnits.emplace_back(std::make_shared<PlayerUnitInfo>(Row<SurvivorTableData>(1)));
        // Binds the survivor to its rows and to the selected guns, so the selections above have to
        // be set before it.
        survivor->LoadDatas();
    }

    // A slot holds the clip's UUID and not the clip itself, so the clip must also be in the record
    // to be found. The slot has to be one of the six, 0 to 5.
    void Wear(int slot, int clipTID, int grade = 1) {
        const auto& clip = Record().OwnClipDatas.emplace_back(std::make_shared<ClipData>(clipTID, grade));
        survivor->EquipClipUUIDs[slot] = clip->UUID;
    }

    std::shared_ptr<WeaponData> MakeWeapon(int tid) {
        return std::make_shared<WeaponData>(500, 0, player.GetUserWeaponData(tid));
    }

    std::shared_ptr<PlayerUnitInfo> survivor;
    PlayerCarInfo car;
};

TEST_F(CrewTest, LevelsCostCardsAndTheBodysBonusReplacesTheHeads) {
    // Level 2 costs 2 of the 6 cards. The 4 left are short of the 5 for level 3, so the second
    // call changes nothing.
    survivor->StackCount = 6;
    EXPECT_TRUE(survivor->Levelup());
    EXPECT_FALSE(survivor->Levelup());
    survivor->StackCount = 5;
    EXPECT_TRUE(survivor->Levelup());
    EXPECT_EQ(survivor->StackCount, 0);
    // Level 3 is the last row, so a further level is refused.
    EXPECT_FALSE(survivor->Levelup());
    EXPECT_EQ(survivor->ClipSlotCount(), 2);
    EXPECT_EQ(survivor->GetUnlockLevel(2), 3);

    // Two levels above the first add 2 x 100 to the base 1000, and 2 x 200 to the base 2000 for
    // attack.
    EXPECT_EQ(survivor->TotalAddHP(), 1200);
    EXPECT_EQ(survivor->TotalAddATK(), 2400);
    survivor->SelectPartHead = 1;
    EXPECT_EQ(survivor->TotalAddATK(), 2700);
    survivor->SelectPartBody = 2;
    // The body's 50 takes the place of the head's 300, giving 2450 and not 2750.
    EXPECT_EQ(survivor->TotalAddATK(), 2450);
}

TEST_F(CrewTest, ClipsCountOnlyInTheSeatTheyFit) {
    Wear(0, 1, 5);
    Wear(1, 2);
    Wear(3, 4);
    Wear(5, 5);
    // A UUID that matches no owned clip must be passed over without disturbing the other slots.
    survivor->EquipClipUUIDs[2] = "no such clip";
    EXPECT_EQ(survivor->ClipPartType(), eClipPartType::MELEE);

    // Clip 1 at grade 5 gives 100 + 2 x 50 = 200 to everyone. The melee clip adds its 1000 for the
    // melee weapon alone, and a null weapon counts as no match. Of the skill ids 11 and 12 the
    // later slot's wins, where a sum would give 23.
    for (const auto& [weapon, killGold] : {std::pair(MakeWeapon(1), 1200), {MakeWeapon(2), 200}, {nullptr, 200}}) {
        survivor->RefreshClipStats(weapon);
        EXPECT_EQ(survivor->GetClipValue(KILL_GOLD), killGold);
        EXPECT_EQ(survivor->GetClipValue(ATTACK_POWER_01), 2000);
        EXPECT_EQ(survivor->GetClipValue(ADD_ALL_SKILL), 12);
    }
}

TEST_F(CrewTest, ADamagedStoredSurvivorGetsDefaultsAndKeepsUnknownIds) {
    // A null list, a short one with a null entry and one that is too long must all end up with six
    // slots.
    for (const char* slots : {"null", R"(["a",null])", R"(["a","","","","","","","b"])"}) {
        const auto stored = Read<PlayerUnitInfo>(
            fmt::format(R"({{"SelectPartHead":0,"SelectPartBody":77,"Level":9,"EquipClipUUIDs":{},"TID":1}})", slots));
        stored->LoadDatas();
        EXPECT_EQ(stored->EquipClipUUIDs.size(), 6u);
        // An ID of 0 is replaced by the default head row. The unknown 77 stays stored, while
        // BodyTable falls back to the default row 4.
        EXPECT_EQ(stored->SelectPartHead, 3);
        EXPECT_EQ(stored->SelectPartBody, 77);
        EXPECT_EQ(stored->BodyTable()->ID, 4);
        EXPECT_TRUE(stored->IsMaxLv());
    }
}

TEST_F(CrewTest, ANewClipIsMarkedAndCollectedOnce) {
    // Clearing the mark of a clip that was never obtained must not create one, so the answer stays
    // -1.
    ClipData::SetFirstGetClip(false, 1);
    EXPECT_EQ(ClipData::IsFirstGetClip(1), -1);

    const ClipData clip(1, 4);
    EXPECT_THAT(clip.UUID, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_EQ(preferences.GetInt("NEW_Clip_1_4"), 1);
    EXPECT_EQ(ClipData::IsFirstGetClip(1), 1);
    // A copy with another stack count keeps the UUID, so it still stands for the same clip.
    EXPECT_EQ(Stored::ToJson(ClipData(clip, 3)),
              fmt::format(R"({{"StackCount":3,"Grade":4,"IsLock":false,"UUID":"{}","_TID":1}})", clip.UUID));

    ClipData::SetFirstGetClip(false, 1);
    // Creating another clip of the same ID must not set the mark again once it has been cleared.
    EXPECT_NE(ClipData(1, 5).UUID, clip.UUID);
    EXPECT_EQ(ClipData::IsFirstGetClip(1), 0);
}

TEST_F(CrewTest, GunsFollowTheirSlotsLevelAndTheLeadersBonuses) {
    const UserGunData &gun = *survivor->SelectGun, &grenade = *survivor->SelectSubWeapon;
    Record().GunLevel = 3;
    // Each level above the first adds 10 to 100, so level 3 gives 120. The grenade has its own
    // level, still 1, and previews 110.
    EXPECT_FLOAT_EQ(gun.DefaultWeaponDamage(), 120);
    EXPECT_FLOAT_EQ(grenade.NextDefaultWeaponDamage(), 110);

    car.StartInGame(survivor);
    for (const auto type : {ATTACK_GUN, ATTACK_BOOM_RANGE, ATTACK_GUN_PIERCE}) survivor->ClipStats->Add(type, 5000);
    survivor->ClipStats->Add(ATTACK_BOSS, 10000);
    // The survivor's attack of 2000 adds 20 to the gun's 120. The factor is a sum: 2 from the
    // skill, 0.5 for guns and 1 for bosses. The grenade gets neither bonus against a barrack, so
    // its factor stays 2.
    EXPECT_FLOAT_EQ(gun.Damage(false, eUnitType::BOSS), 140 * 3.5f);
    EXPECT_FLOAT_EQ(grenade.Damage(false, eUnitType::BARRACK), 120 * 2);
    EXPECT_EQ(gun.Pierce(false), 3);
    EXPECT_FLOAT_EQ(gun.SplitRange(false), 3);
    EXPECT_FLOAT_EQ(grenade.SplitRange(false), 4.5f);
}

TEST_F(CrewTest, ABoxGrowsWithinItsOwnGroup) {
    tables.SetValue("BatchSurvivorCostValue", 1000);
    const auto box = car.AddBox(Row<BoxTableData>(11));
    EXPECT_EQ(box->MaxLv, 2);
    ASSERT_EQ(box->NextTable()->ID, 12);

    box->SelectWeapon = MakeWeapon(1);
    box->SelectWeapon->Enhance[ADD_HP] = {5000};
    box->Upgrade(box->NextTable());
    // The new row's 400 is raised by half through the weapon's ADD_HP.
    EXPECT_FLOAT_EQ(box->CurHp, 600);
    EXPECT_EQ(box->NextTable(), nullptr);
    // Row 23 belongs to group 2, so the box ignores it and stays at row 12.
    box->Upgrade(Row<BoxTableData>(23));
    EXPECT_EQ(box->TID(), 12);

    box->BatchSurvivorTID = 1;
    // Gold of both box levels, then the 500 spent on the weapon, then the survivor's 1000.
    EXPECT_FLOAT_EQ(box->BuyCostValue(), 100 + 300 + 500 + 1000);
}

TEST_F(CrewTest, WeaponPrices) {
    const auto box = car.AddBox(Row<BoxTableData>(11));
    box->SelectWeapon = MakeWeapon(1);
    EXPECT_EQ(box->WeaponLevelupCostValue(), 150);  // between 120 and 150
    box->SelectWeapon = MakeWeapon(2);
    // The halfway price 125 lies exactly between two steps of 50, and the tie goes to 2 x 50. For
    // the first weapon 135 is nearer to 150.
    EXPECT_EQ(box->WeaponLevelupCostValue(), 100);  // between 100 and 150, to the even step

    box->SelectWeapon->Expup();
    // One upgrade makes 100 x 1.15. A level makes 100 x 1.5 and leaves no trace of the earlier
    // upgrade.
    EXPECT_EQ(box->WeaponExpupCostValue(), 115);
    box->SelectWeapon->Levelup();
    EXPECT_EQ(box->WeaponExpupCostValue(), 150);

    box->SelectWeapon->Enhance[WEAPON_LVUP] = {10000};
    // A level granted by an enhancement is free.
    EXPECT_EQ(box->WeaponLevelupCostValue(), 0);
}

TEST_F(CrewTest, StoredBoxesAreRenumberedAndUnknownOnesStayStoredButUnbuilt) {
    *car.SaveBoxInfos = Stored::FromJson<CarBoxList>(R"([{"BoxNum":4,"SelectWeapon":{"_TID":1},"_TID":11},
                                                         {"BoxNum":0,"_TID":77},
                                                         {"BoxNum":1,"SelectWeapon":{"_TID":77},"_TID":11},
                                                         {"BoxNum":2,"SelectWeapon":{"_TID":0},"_TID":12}])");
    // Each stored box is bound to its rows before Reset picks those that can be built.
    for (const auto& box : *car.SaveBoxInfos) box->Load();
    car.Reset();

    // The boxes with the unknown box row and the unknown weapon row are left out. The other two
    // keep their order, so numbers 2 and 4 become 0 and 1. A weapon ID of 0 means no weapon and
    // does not stop the box.
    ASSERT_EQ(car.BoxInfos.size(), 2u);
    EXPECT_EQ(Stored::ToJson(car.BoxInfos[0]), R"({"BoxNum":0,"BatchSurvivorTID":0,"SelectWeapon":null,"_TID":12})");
    EXPECT_FLOAT_EQ(car.BoxInfos[0]->CurHp, 400);
    EXPECT_EQ(car.BoxInfos[1]->BoxNum, 1);
    EXPECT_EQ(car.BoxInfos[1]->SelectWeapon->BoxNumber, 1);

    car.BoxInfos.pop_back();
    car.OnSaveBox();
    // The one box still on the car is saved along with the two that could not be built, so their
    // data is not lost.
    EXPECT_EQ(car.SaveBoxInfos->size(), 3u);
}

TEST_F(CrewTest, TheCarsHpAndItsSpeedUnderPressureComeFromTheLeader) {
    LocalGameData settings;
    settings.PlayerHP = 100;
    settings.CarMoveSpeed = 2;
    LocalGameData::Publish(settings);
    tables.SetValue("SurvivorSickHp", 3000, true);
    Wear(0, 3);
    car.StartInGame(survivor);

    // The leader's 1000 raises 100 HP to 110, and healing stops there.
    car.AddHp(50);
    EXPECT_FLOAT_EQ(car.CurHp, 110);
    // The sick limit is 30 percent of 110, which is 33: 34 left is above it, 32 is below.
    car.AddHp(-76);
    EXPECT_FALSE(car.IsSick());
    car.AddHp(-2);
    EXPECT_TRUE(car.IsSick());

    // Pressure adds up, so 5 halves the speed and 55 in all stops the car without driving it
    // backwards. Taking the same 55 off restores the full 2.
    car.OnCollider(5, true);
    EXPECT_FLOAT_EQ(car.MoveSpeed(), 1);
    car.OnCollider(50, true);
    EXPECT_FLOAT_EQ(car.MoveSpeed(), 0);
    car.OnCollider(55, false);
    EXPECT_FLOAT_EQ(car.MoveSpeed(), 2);
}

}  // namespace
