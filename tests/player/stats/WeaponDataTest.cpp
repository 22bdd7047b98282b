/*
 * Checks the figures of one weapon, from its permanent enchant level to the upgrades and
 * enhancements gained during a battle. The fixture builds an owned weapon, enchants it twice and
 * creates the battle weapon from it, so both share the same abilities. Tests push values into the
 * Enhance map or restore them from stored IDs, then read the computed figures. Ratios, seconds and
 * chances are stored in ten-thousandths, so 10000 is one whole.
 */
#include "player/stats/StatsFixture.h"
#include "player/stats/WeaponData.h"

namespace {

using enum eWeaponEnhanceType;

class WeaponDataTest : public StatsFixture {
protected:
    WeaponDataTest() {
        tables.Load<WeaponTableData>(R"(ID,Skill_01,Skill_02,EnergyCost,AttackPower,EnchantP,Path_01,Path_02,Path_03
                                        1,11,12,10,100,10,small,medium,large)");
        tables.Load<SkillTableData>(
            R"(ID,AttackP,CoolTime,AttackCount,Attack_Speed,Arrow_Count,Pierce,KnockBack,Split_Range,Projectile_Speed,Scale
               11,10000,20000,2,30000,1,2,0,5000,10,1
               12,15000,70000,4,50000,3,4,2,15000,20,2
               13,10000
               14,10000)");
        tables.Load<WeaponLevelTableData>("ID,AttackP,LvupP\n1,11000,20000");
        tables.Load<WeaponEnchantTableData>("ID,Level,Need_card\n1,1,2\n2,2,4\n3,3,8\n4,4,0");
        // Ability 5 belongs to another weapon. Its large bonus would show up at once in the damage
        // if the weapon ID were not compared.
        tables.Load<WeaponAbilityTableData>(R"(ID,WeaponID,Need_Lv,Type,Stat
                                               1,1,2,ATTACK_POWER,1000
                                               2,1,3,SKILL_POWER,500
                                               3,1,4,ATTACK_POWER,2000
                                               4,1,4,UNLOCK,1
                                               5,2,1,ATTACK_POWER,9000)");
        tables.SetValue("DefaultUnlockLv", 3);

        owned = std::make_shared<UserWeaponData>(Row<WeaponTableData>(1));
        // The abilities that need levels 2 and 3 are owned after these two calls, which later sums
        // rely on: 10 percent attack and 5 percent skill power.
        owned->OnEnchant();
        owned->OnEnchant();
        weapon = std::make_shared<WeaponData>(500, 0, owned);
    }

    void Enhance(eWeaponEnhanceType type, int value) { weapon->Enhance[type].push_back(value); }

    std::shared_ptr<UserWeaponData> owned;  // at enchant level 3
    std::shared_ptr<WeaponData> weapon;
};

TEST_F(WeaponDataTest, EnchantingUnlocksAbilitiesAsPreviewed) {
    // Two levels add 2 x 10 to 100, and the owned ability adds a tenth. The preview already counts
    // the ability that level 4 would unlock, so its factor is 1 + 0.1 + 0.2.
    EXPECT_FLOAT_EQ(owned->DefaultWeaponDamage(), 1.1f * 120);
    EXPECT_FLOAT_EQ(owned->NextDefaultWeaponDamage(), 1.3f * 130);
    EXPECT_TRUE(owned->AbilityData.IsOwn(2));
    EXPECT_FALSE(owned->AbilityData.IsOwn(3));
    EXPECT_EQ(owned->MaxLevel(), 3);
    owned->StackCount = 7;
    EXPECT_FALSE(owned->IsCanEnchant());
    owned->StackCount = 8;
    EXPECT_TRUE(owned->IsCanEnchant());

    owned->OnEnchant();
    EXPECT_FLOAT_EQ(owned->DefaultWeaponDamage(), 1.3f * 130);
    // The UNLOCK ability of level 4 adds one to the default maximum of 3.
    EXPECT_EQ(owned->MaxLevel(), 4);
    EXPECT_TRUE(owned->IsMaxEnchant());
    // The last row asks for 0 cards, which means that there is no further level and not that it is
    // free.
    EXPECT_FALSE(owned->IsCanEnchant());
}

TEST_F(WeaponDataTest, AStoredEnchantLevelBeyondTheTableCountsAsTheHighest) {
    const auto stored = Read<UserWeaponData>(R"({"EnchantLv":9,"StackCount":50,"_TID":1})");
    stored->Load();
    // Level 9 has no row, so the highest row is used, and 50 cards do not allow more.
    EXPECT_EQ(stored->EnchantTable->Level, 4);
    EXPECT_FALSE(stored->IsCanEnchant());
}

TEST_F(WeaponDataTest, DamageTakesOnlyTheBonusesOfTheHitAndTheTarget) {
    weapon->Expup();
    weapon->Expup();
    Enhance(ATTACK_POWER_02, 2000);
    Enhance(ATTACK_BOSS, 1000);
    Enhance(ATTACK_BARRACK, 3000);

    // The base 132 is 1.1 x 120, and each upgrade multiplies it by 1.1.
    EXPECT_FLOAT_EQ(weapon->DefualtDamage(), 159.72f);
    // Bonuses are added to the skill's own share before multiplying: 1.5 for the second skill,
    // 0.05 from the ability, 0.2 for that skill and 0.1 for bosses. A normal hit starts from 1 and
    // takes the boss part alone.
    EXPECT_FLOAT_EQ(weapon->Damage(true, eUnitType::BOSS), 159.72f * 1.85f);
    EXPECT_FLOAT_EQ(weapon->Damage(false, eUnitType::BOSS), 159.72f * 1.1f);
    EXPECT_FLOAT_EQ(weapon->Damage(false, eUnitType::BARRACK), 159.72f * 1.3f);
    EXPECT_FLOAT_EQ(weapon->Damage(false, eUnitType::ENEMY), 159.72f);

    // A level stands for five upgrades, times its own factor.
    weapon->Levelup();
    Enhance(ATTACK_POWER_01, 5000);
    // The two upgrades bought before are gone after the level: five steps of 1.1 remain, times 2
    // for the level. ATTACK_POWER_01 raises this base itself.
    EXPECT_FLOAT_EQ(weapon->DefualtDamage(), 132 * 1.61051f * 2 * 1.5f);
}

TEST_F(WeaponDataTest, EachEnhancementMovesItsOwnFigureAndNoOther) {
    struct Figure {
        eWeaponEnhanceType type;
        float plain, withHalf;
        std::function<float(const WeaponData&)> read;
    };
    // The two pushed values sum to a half. Some figures are multiplied by 1.5, while attack speed,
    // split range and scale gain a flat 0.5, and the first cooldown loses half a second. Arrow
    // counts are cut to whole numbers: 1.5 stays 1 and 4.5 becomes 4. The NONE entry shows that
    // the second cooldown follows no enhancement in the list.
    const std::vector<Figure> figures = {
        {COOLTIME, 2, 1.5f, &WeaponData::Cooltime_01},
        {NONE, 7, 7, &WeaponData::Cooltime_02},
        {ATTACK_COUNT_01, 2, 3, &WeaponData::AttackCount_01},
        {ATTACK_COUNT_02, 4, 6, &WeaponData::AttackCount_02},
        {ATTACK_SPEED_01, 3, 3.5f, &WeaponData::AttackSpeed_01},
        {ATTACK_SPEED_02, 5, 5.5f, &WeaponData::AttackSpeed_02},
        {ARROW_COUNT_01, 1, 1, &WeaponData::ArrowCount_01},
        {ARROW_COUNT_02, 3, 4, &WeaponData::ArrowCount_02},
        {PIERCE_01, 2, 3, &WeaponData::Pierce_01},
        {PIERCE_02, 4, 6, &WeaponData::Pierce_02},
        {SPLIT_RANGE_01, 0.5f, 1, &WeaponData::SplitRange_01},
        {SPLIT_RANGE_02, 1.5f, 2, &WeaponData::SplitRange_02},
        {SKILL_COST, 10, 5, &WeaponData::EnergyCost},
        {PROJECTILE_SPEED_01, 10, 15, [](auto& w) { return w.ProjectileSpeed(false); }},
        {PROJECTILE_SPEED_02, 20, 30, [](auto& w) { return w.ProjectileSpeed(true); }},
        {SCALE_Y_01, 1, 1.5f, [](auto& w) { return w.Scale_01().y; }},
        {SCALE_Z_02, 2, 2.5f, [](auto& w) { return w.Scale_02().z; }},
        {SKILL_ADD_KNOCKBACK, 2, 3, [](auto& w) { return w.Knockback(true); }},
        {KILL_GOLD, 7, 10.5f, [](auto& w) { return w.CalKillGold(7); }},
    };
    for (const Figure& enhanced : figures) {
        // Assigning the whole map drops the enhancement of the previous round.
        weapon->Enhance = {{enhanced.type, {2000, 3000}}};
        for (const Figure& figure : figures) {
            // Entries are told apart by address, so both loops have to take them by reference;
            // with copies no figure would match its own enhancement.
            EXPECT_FLOAT_EQ(figure.read(*weapon), &figure == &enhanced ? figure.withHalf : figure.plain)
                << "figure " << &figure - figures.data() << " with enhancement " << &enhanced - figures.data();
        }
    }

    weapon->Enhance = {{COOLTIME, {-5000}}, {SKILL_COST, {3333}}};
    // A negative value does not lengthen the cooldown. The cost of 6.667 becomes 7, so it is not
    // cut as the arrow counts are.
    EXPECT_FLOAT_EQ(weapon->Cooltime_01(), 2);
    EXPECT_EQ(weapon->EnergyCost(), 7);
}

TEST_F(WeaponDataTest, ChancesAreDrawnForEachHit) {
    Enhance(STURN_02, 10000);
    Enhance(KNOCK_BACK, 2500);
    int normalStuns = 0, skillStuns = 0, executions = 0;
    float knockBacks = 0;
    for (int hit = 0; hit < 40000; ++hit) {
        normalStuns += weapon->IsSkillStun(false);
        skillStuns += weapon->IsSkillStun(true);
        executions += weapon->IsExecution();
        knockBacks += weapon->Knockback(false);
    }
    EXPECT_EQ(normalStuns, 0);
    EXPECT_EQ(executions, 0);
    EXPECT_EQ(skillStuns, 40000);
    // A quarter of 40000 hits should knock back by 1. The standard deviation is about 87, so a
    // margin of 500 makes a chance failure very unlikely.
    EXPECT_NEAR(knockBacks, 10000, 500);
}

TEST_F(WeaponDataTest, ExtraLevelsAreTakenBeforeBoughtOnes) {
    // 2.5 levels give two whole extra ones. While one is waiting, Exp reads as the full 5,
    // although nothing was bought.
    Enhance(WEAPON_LVUP, 25000);
    EXPECT_EQ(weapon->Exp(), 5);
    EXPECT_EQ(weapon->ModelPath(), "small");

    weapon->Levelup();
    EXPECT_TRUE(weapon->IsCanAddLevelUp());
    EXPECT_EQ(weapon->ModelPath(), "medium");
    EXPECT_FALSE(weapon->NeedEnchant());

    weapon->Levelup();
    EXPECT_FALSE(weapon->IsCanAddLevelUp());
    EXPECT_EQ(weapon->Exp(), 0);
    EXPECT_EQ(weapon->ModelPath(), "large");
    // Two extra levels on top of the first reach 3, the maximum at this enchant level. They are
    // stored as _AddLevel, so _Level stays 1.
    EXPECT_TRUE(weapon->NeedEnchant());
    EXPECT_EQ(Stored::ToJson(*weapon),
              R"({"_TID":1,"_Level":1,"_AddLevel":2,"_Exp":0,"TotalUseGoldValue":500.0,"SelectEnhanceTIDs":[]})");
}

TEST_F(WeaponDataTest, BindingRestoresEnhancementsAndNeverAddsUpSkillIds) {
    tables.Load<EnhanceAbilityTableData>(R"(ID,Type,Stat
                                            1,CHANGE_SKILL_01,13
                                            2,CHANGE_SKILL_01,14
                                            3,KILL_GOLD,1000
                                            4,KILL_GOLD,500
                                            5,ADD_SKILL_10_PERCENT,13)");
    weapon = Read<WeaponData>(R"({"_TID":1,"_Level":6,"SelectEnhanceTIDs":[1,3,77,2,4,5]})");
    weapon->LoadDatas(2, owned);
    // Two changes of the same skill leave the later ID, 14. A sum would give 27, which has no row.
    EXPECT_EQ(weapon->Skill_01->ID, 14);
    EXPECT_EQ(weapon->GetEnhanceValue(KILL_GOLD), 1500);

    const auto clips = std::make_shared<ClipStatMap>();
    clips->Add(KILL_GOLD, 100);
    clips->Add(ADD_SKILL_10_PERCENT, 14);
    // Clip values join the weapon's own: gold adds up to 1500 + 100, while the clip's skill ID
    // replaces the 13.
    weapon->OnStartGame(clips);
    EXPECT_EQ(weapon->GetEnhanceValue(KILL_GOLD), 1600);
    EXPECT_EQ(weapon->GetEnhanceValue(ADD_SKILL_10_PERCENT), 14);
    EXPECT_THAT(weapon->SelectEnhanceTIDs, testing::Contains(77));

    // Starting without clips must rebuild the values, or the clip's share of the last game would
    // remain.
    weapon->OnStartGame(nullptr);
    EXPECT_EQ(weapon->GetEnhanceValue(ADD_SKILL_10_PERCENT), 13);
}

}  // namespace
