#pragma once

#include "tables/BaseTableData.h"
#include "tables/TableEnums.h"

/// A box weapon.
struct WeaponTableData : TableDataOf<WeaponTableData, eTableType::WeaponTable> {
    eClipPartType Type{};
    int NeedGold = 0;     // to mount it
    int Skill_01 = 0;     // the regular attack
    int Skill_02 = 0;     // the active skill
    int EnergyCost = 0;   // of the active skill
    int AttackPower = 0;  // at enchant level 1
    int EnchantP = 0;     // damage added by each further enchant level
    std::string Icon_Weapon;
    std::string Path_01;  // the models of in-battle levels 1, 2 and 3 up, under "Guns/Prefabs/"
    std::string Path_02;
    std::string Path_03;
    short UnlockStage = 0;  // granted once the clear count exceeds this; 0: owned from the start
    std::string Name;       // text key
    std::string Info;       // text key
};
BOOST_DESCRIBE_STRUCT(WeaponTableData, (),
                      (ID, Type, NeedGold, Skill_01, Skill_02, EnergyCost, AttackPower, EnchantP, Icon_Weapon, Path_01,
                       Path_02, Path_03, UnlockStage, Name, Info))

/// The in-battle level and upgrade curve of the weapon with the same ID.
struct WeaponLevelTableData : TableDataOf<WeaponLevelTableData, eTableType::WeaponLevelTable> {
    int AttackP = 0;      // per myriad: the factor on damage for each upgrade
    int NeedUpgrade = 0;  // the gold of the first level-up
    int LvupP = 0;        // per myriad: the factor on damage and prices for each level
    int UpGradeP = 0;     // per myriad: the factor on the price for each upgrade
    int MaxUpgrade = 0;   // upgrades per level
};
BOOST_DESCRIBE_STRUCT(WeaponLevelTableData, (), (ID, AttackP, NeedUpgrade, LvupP, UpGradeP, MaxUpgrade))

/// The price of enchanting any weapon from one level to the next.
struct WeaponEnchantTableData : TableDataOf<WeaponEnchantTableData, eTableType::WeaponEnchantTable> {
    short Level = 0;
    short Need_card = 0;  // 0 marks the highest level
    short Need_gear = 0;
    short Need_crystal = 0;
};
BOOST_DESCRIBE_STRUCT(WeaponEnchantTableData, (), (ID, Level, Need_card, Need_gear, Need_crystal))

/// An ability that a weapon holds from an enchant level on. Abilities of one type add up.
struct WeaponAbilityTableData : TableDataOf<WeaponAbilityTableData, eTableType::WeaponAbilityTable> {
    int WeaponID = 0;
    short Need_Lv = 0;
    eWeaponAbilityType Type{};
    int Stat = 0;
    std::string Icon;
    std::string Info;  // text key
};
BOOST_DESCRIBE_STRUCT(WeaponAbilityTableData, (), (ID, WeaponID, Need_Lv, Type, Stat, Icon, Info))

/// One of the enhancements that a weapon's in-battle level-up offers.
struct EnhanceAbilityTableData : TableDataOf<EnhanceAbilityTableData, eTableType::EnhanceAbilityTable> {
    int WeaponID = 0;
    eWeaponEnhanceType Type{};
    int Stat = 0;  // mostly per myriad; a count or a SkillTable row for some types
    std::string Icon;
    std::string Info;  // text key
};
BOOST_DESCRIBE_STRUCT(EnhanceAbilityTableData, (), (ID, WeaponID, Type, Stat, Icon, Info))

/// A gun of the leader.
struct GunTableData : TableDataOf<GunTableData, eTableType::GunTable> {
    static constexpr short MainSlot = 1;
    static constexpr short SubSlot = 2;  // thrown, for energy

    short SlotType = 0;
    int Skill = 0;
    int EnergyCost = 0;
    int AttackPower = 0;  // at gun level 1
    int EnchantP = 0;     // damage added by each further gun level
    std::string Path;     // template under "Guns/Prefabs/"
    std::string Icon_Weapon;
    short UnlockStage = 0;  // granted once the clear count exceeds this; 0: owned from the start
    std::string Name;       // text key
    std::string Info;       // text key
    std::string Ani;        // the prefix of the leader's attack animation
};
BOOST_DESCRIBE_STRUCT(GunTableData, (),
                      (ID, SlotType, Skill, EnergyCost, AttackPower, EnchantP, Path, Icon_Weapon, UnlockStage, Name,
                       Info, Ani))

/// One level of a car box.
struct BoxTableData : TableDataOf<BoxTableData, eTableType::BoxTable> {
    int GroupID = 0;
    int Level = 0;
    int NeedGold = 0;  // to buy it at level 1, or to upgrade to this level
    int HP = 0;
    std::string Path;  // not read
};
BOOST_DESCRIBE_STRUCT(BoxTableData, (), (ID, GroupID, Level, NeedGold, HP, Path))
