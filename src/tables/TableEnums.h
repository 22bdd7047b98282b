#pragma once

#include "engine/base/Enum.h"

// The enumerations that table columns hold. Sheets spell the members by name, and the player's record stores their
// numbers: add new members at the end, and neither rename nor reorder the others.

/// The class of a weapon, clip or gacha. LEADER is the leader's gun side; ALL stands for every class.
BOOST_DEFINE_ENUM_CLASS(eClipPartType, ALL, LEADER, MELEE, MIDRANGE, LONGRANGE)

/// How a skill acts. SPAWN_BOMB_MAN carries a walker off and drops it; SELF_DESTROY blows its user up.
BOOST_DEFINE_ENUM_CLASS(eSkillType, NONE, ATTACK, SPAWN_BOMB_MAN, SELF_DESTROY)

BOOST_DEFINE_ENUM_CLASS(eBuffType, NONE, SLOW)

/// What an enchant ability raises. UNLOCK counts in-battle levels; the others count ten-thousandths.
BOOST_DEFINE_ENUM_CLASS(eWeaponAbilityType, NONE, UNLOCK, ATTACK_POWER, ATTACK_COUNT, COOLTIME, SCALE, KNOCK_BACK,
                        STURN_01, STURN_02, SKILL_POWER, ADD_HP)

/// In-battle enhancements and clip bonuses. The suffix _01 means the regular attack, _02 the active skill.
BOOST_DEFINE_ENUM_CLASS(eWeaponEnhanceType, NONE, ATTACK_POWER_01, ATTACK_POWER_02, SKILL_COST, STURN_01, STURN_02,
                        KNOCK_BACK, ARROW_COUNT_01, ARROW_COUNT_02, EXECUTION, KILL_GOLD, COOLTIME, ATTACK_COUNT_01,
                        ATTACK_COUNT_02, ADD_ALL_SKILL, SCALE_Y_01, SCALE_Z_01, SCALE_Y_02, SCALE_Z_02, PIERCE_01,
                        PIERCE_02, SPLIT_RANGE_01, SPLIT_RANGE_02, HP, DEFENCE, UPGRADE_GOLD, HP_RECOVER,
                        ATTACK_BARRACK, ATTACK_BOSS, START_GOLD, METTER, ATTACK_GUN, ATTACK_GUN_PIERCE, ATTACK_BOOM,
                        ATTACK_BOOM_RANGE, AUTO_SKILL, WEAPON_LVUP, SKILL_ADD_KNOCKBACK, REFLECTION,
                        USE_SKILL_INVINCIBILITY_3s, ADD_HP, PROJECTILE_SPEED_01, PROJECTILE_SPEED_02,
                        ADD_SKILL_10_PERCENT, ATTACK_SPEED_01, ATTACK_SPEED_02, KILL_GET_ENERGY_01, KILL_GET_ENERGY_02,
                        ADD_SPAWN_SKILL_TWO, CHANGE_SKILL_01)

/// A survivor's animation set.
BOOST_DEFINE_ENUM_CLASS(eModelAniType, TYPE_01, TYPE_02)

/// The parts of a survivor model. Costume pieces are HEAD or BODY.
BOOST_DEFINE_ENUM_CLASS(eSkinPartType, NONE, HEAD, BODY, WEAPON)

/// A costume piece's bonus.
BOOST_DEFINE_ENUM_CLASS(eStatType, NONE, ATTACK_POWER, BOX_HP, ENEGY_RECOVER)

/// How a survivor or a costume piece is gained.
BOOST_DEFINE_ENUM_CLASS(eUnlockType, NONE, DEFAULT, STAGE_CLEAR, CRYSTAL, PACKAGE, LEVEL)

/// Clip grades, from 1 to 6.
BOOST_DEFINE_ENUM_CLASS(eGradeType, NONE, NORMAL, RARE, MAGIC, EPIC, REGEND, MYTHIC, MAX)

/// Currencies and ways of paying. FREE, AD and MONEY are price kinds only, and GOLD is held by the battle.
BOOST_DEFINE_ENUM_CLASS(eCostType, NONE, GOLD, CRYSTAL, GEAR, FREE_BOSS_KEY, CASH_BOSS_KEY, FREE, AD, AD_SKIP, MONEY)

/// When a purchase count starts again. NONE means no limit; ONCE and EVENT never start again.
BOOST_DEFINE_ENUM_CLASS(eBuyLimitedType, NONE, ONCE, DAILY, WEEKLY, MONTH, TIME, EVENT)

/// What a product item grants.
BOOST_DEFINE_ENUM_CLASS(eProductType, NONE, CRYSTAL, AD_SKIP, AD_REMOVE, GEAR, GACHA_WEAPONE, GACHA_CLIP, FREE_BOSS_KEY,
                        CASH_BOSS_KEY, SURVIVOR_GACHA, SURVIVOR, COSTUME)

/// Where a package is offered. The POPUP kinds are armed when the player spends that currency.
BOOST_DEFINE_ENUM_CLASS(eAppearPackageType, NONE, SHOP, POPUP_GEAR, POPUP_CRYSTAL, GROUP_SHOP)

BOOST_DEFINE_ENUM_CLASS(eMissionType, NONE, GET_GOLD, KILL_ENEMY, USE_GRANADE, KILL_BARRACK, USE_ENERGY, GET_ENERGY,
                        WATCH_AD)

BOOST_DEFINE_ENUM_CLASS(ePassType, NONE, MISSION)

/// Reward kinds. CASH is crystals.
BOOST_DEFINE_ENUM_CLASS(eRewardType, NONE, GEAR, SURVIVOR, WEAPON, GUN, CLIP, CASH, COSTUME, GOLD, CLIP_GACHA,
                        SURVIVOR_GACHA, BOSS_KEY, AD_SKIP, AD_REMOVE, PASS, EVENT, CLIP_STAGE)

BOOST_DEFINE_ENUM_CLASS(eRouletteType, NONE, ENERGY, CLIP)

BOOST_DEFINE_ENUM_CLASS(eRouletteRewardType, NONE, ENERGY, CLIP_GRADE_3, CLIP_GRADE_4, CLIP_GRADE_5, CLIP_GRADE_6)

/// When a tutorial step may start. NEXT marks a step that only follows another.
BOOST_DEFINE_ENUM_CLASS(eTutorialConditionType, NONE, NEXT, ENERGY, OWN_GOLD, BARRACK, BOX_COUNT, BOSS_CLEAR,
                        STAGE_CLEAR)

BOOST_DEFINE_ENUM_CLASS(eTutorialCursorType, NONE, TOUCH_01, TOUCH_02, TOUCH_03)

/// The contents that an unlock row can guard.
BOOST_DEFINE_ENUM_CLASS(eContentType, NONE, MISSION, SURVIVOR, BOSS, GET_GOLD, GET_ENERGY, WEAPONS, SHOP, AD_REMOVE,
                        PASS, ATTEND, EVENT, PATROL)

/// How a content shows while it is locked.
BOOST_DEFINE_ENUM_CLASS(eContentsUnlockType, NONE, HIDE, LOCK)
