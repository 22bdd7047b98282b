/*
 * Walks the game's tables and tests the columns that point at something else: rows of other
 * tables, groups of rows, templates, sprites, sounds and texts. CheckReferences runs the parts by
 * subject, then the Name and Info texts that many tables share, and last the constants. The parts
 * share no state, so their order only sets the order of the errors. Which test a column gets is a
 * rule in itself: Id demands a row, OptionalId lets 0 or less pass, and Group demands at least one
 * row that bears the number.
 */
#include "check/Checks.h"
#include "check/Finding.h"
#include "engine/assets/Template.h"
#include "engine/base/Parse.h"
#include "screens/shop/GachaPopups.h"
#include "tables/rows/ClipTables.h"
#include "tables/rows/DailyTables.h"
#include "tables/rows/ETCTableData.h"
#include "tables/rows/EnemyTables.h"
#include "tables/rows/GuideTables.h"
#include "tables/rows/RouletteTables.h"
#include "tables/rows/ShopTables.h"
#include "tables/rows/SkillTables.h"
#include "tables/rows/StageTables.h"
#include "tables/rows/SurvivorTables.h"
#include "tables/rows/WeaponTables.h"
#include "ui/ScreenTable.h"

namespace {

// Enemies and bosses take their models from one folder, and weapons and guns from the other.
constexpr std::string_view Enemies = "Units/Enemys/Prefabs", Guns = "Guns/Prefabs";

// Holds what ordinary stages and boss stages have in common, through the interface that both rows
// share. All three weapons are required, so a 0 in one of them is reported unless a row has that
// id.
void CheckStage(const IStageTableData& row, const Finding& check) {
    for (const int weapon : {row.Weapon_ID_01, row.Weapon_ID_02, row.Weapon_ID_03}) check.Id<WeaponTableData>(weapon);
    check.Group(&BoxTableData::GroupID, row.Box_ID);
    check.Text(row.Name);
    check.Template("Stages/Prefabs", row.Path);
    check.Sound(row.BGM);
}

void CheckBattles() {
    CheckEach<StageTableData>([](const StageTableData& row, const Finding& check) {
        CheckStage(row, check);
        // Together with the Stage test on barracks below, this ties the two tables both ways: a
        // stage has at least one barrack, and a barrack belongs to a stage that exists.
        check.Group(&BarrackTableData::Stage, row.ID);
    });
    CheckEach<BossStageTableData>([](const BossStageTableData& row, const Finding& check) {
        CheckStage(row, check);
        check.Id<BossTableData>(row.BossTID);
        check.Sprite("Textures", row.Img);
    });
    CheckEach<BarrackTableData>([](const BarrackTableData& row, const Finding& check) {
        check.Id<StageTableData>(row.Stage);
        check.Id<SkillTableData>(row.Skill_01);
        // A barrack may go without a second skill, but not without the first.
        check.OptionalId<SkillTableData>(row.Skill_02);
        check.Group(&WaveUnitTableData::GroupID, row.WaveUnitGroupID);
        check.Template("Units/Barracks/Prefabs", row.Prefab);
    });
    CheckEach<EnemyTableData>([](const EnemyTableData& row, const Finding& check) {
        check.Id<SkillTableData>(row.Skill_01);
        // Group has no value that means none, so without this condition an enemy that spawns
        // nothing on its death would be reported for group 0.
        if (row.DieSpawnGroupID > 0) check.Group(&SpawnTableData::GroupID, row.DieSpawnGroupID);
        check.Template(Enemies, row.Path);
        check.Sound(row.AppearSound);
        check.Sound(row.DeathSound);
    });
    CheckEach<SpawnTableData>([](const auto& row, const Finding& check) { check.Id<EnemyTableData>(row.SpawnTID); });
    CheckEach<BossTableData>([](const BossTableData& row, const Finding& check) {
        check.Id<SkillTableData>(row.Skill_01);
        // The second skill is demanded only of bosses with this AIType; for others the column is
        // not looked at.
        if (row.AIType == 2) check.Id<SkillTableData>(row.Skill_02);
        check.Template(Enemies, row.Prefab);
    });
    CheckEach<SkillTableData>([](const SkillTableData& row, const Finding& check) {
        // For this type AttackP holds the id of another skill, so it must lead to a row. For other
        // types it is not tested as an id.
        if (row.Type == eSkillType::SPAWN_BOMB_MAN) check.Id<SkillTableData>(row.AttackP);
        check.OptionalId<DebuffTableData>(row.DebuffTID);
        check.Template("Effect/Prefabs", row.HitEffect);
        check.Template("Skill/Prefabs", row.Prefab);
        check.Sprite("Weapons", row.Icon_Skill);
        for (const std::string& sound : {row.HitSound, row.Sound_01, row.Sound_02}) check.Sound(sound);
    });
    CheckEach<RouletteTableData>(
        [](const auto& row, const Finding& check) { check.Template("Objects/Prefabs", row.Path); });
}

void CheckCollection() {
    CheckEach<WeaponTableData>([](const WeaponTableData& row, const Finding& check) {
        for (const int skill : {row.Skill_01, row.Skill_02}) check.Id<SkillTableData>(skill);
        // The level table is looked up by the weapon's own id, so a new weapon needs a row there
        // under the same number.
        check.Id<WeaponLevelTableData>(row.ID);
        for (const std::string& model : {row.Path_01, row.Path_02, row.Path_03}) check.Template(Guns, model);
        check.Sprite("Weapons", row.Icon_Weapon);
    });
    // Both ability tables have these columns, so one generic lambda serves them, and each finding
    // still carries its own table's file.
    const auto checkPerk = [](const auto& row, const Finding& check) {
        check.Id<WeaponTableData>(row.WeaponID);
        check.Sprite("Common", row.Icon);
        check.Text(row.Info);
    };
    CheckEach<WeaponAbilityTableData>(checkPerk);
    CheckEach<EnhanceAbilityTableData>(checkPerk);
    CheckEach<EnhanceAbilityTableData>([](const EnhanceAbilityTableData& row, const Finding& check) {
        using enum eWeaponEnhanceType;
        // Stat means different things by Type. For these four it is a skill's id and must exist; a
        // new type that puts a skill in Stat has to be added here.
        const bool namesSkill = row.Type == CHANGE_SKILL_01 || row.Type == ADD_ALL_SKILL ||
                                row.Type == ADD_SKILL_10_PERCENT || row.Type == ADD_SPAWN_SKILL_TWO;
        if (namesSkill) check.Id<SkillTableData>(row.Stat);
    });
    CheckEach<GunTableData>([](const GunTableData& row, const Finding& check) {
        check.Id<SkillTableData>(row.Skill);
        // Only a gun of the main slot has its model tested; the Path of other slots is left
        // unread.
        if (row.SlotType == GunTableData::MainSlot) check.Template(Guns, row.Path);
        check.Sprite("Weapons", row.Icon_Weapon);
    });
    CheckEach<SurvivorTableData>([](const SurvivorTableData& row, const Finding& check) {
        check.Text(row.Name);
        check.Sprite("Common", row.Icon);
        for (const std::string& voice : {row.Sound_01, row.Sound_02, row.Sound_03}) check.Sound(voice);
    });
    CheckEach<CostumTableData>([](const CostumTableData& row, const Finding& check) {
        check.Group(&SurvivorTableData::GroupID, row.GroupID);
        // Any part that is not HEAD is looked for among the bodies, so a new kind of part would
        // need a folder of its own here.
        const bool isHead = row.SkinPart == eSkinPartType::HEAD;
        check.Template(isHead ? "Units/Players/Prefabs/Heads" : "Units/Players/Prefabs/Bodys", row.Path);
        check.Sprite("Costume", row.Icon);
    });
    CheckEach<ClipTableData>([](const auto& row, const Finding& check) { check.Sprite("Item", row.Icon); });
}

void CheckOffers() {
    // Used for tables whose Item_Group_ID always means a group of product items. Packages are not
    // among them, because there the meaning depends on AppearType.
    const auto checkItems = [](const auto& row, const Finding& check) {
        check.Group(&ProductItemTableData::Group_ID, row.Item_Group_ID);
    };
    const auto checkIcon = [](const auto& row, const Finding& check) { check.Sprite("Common", row.Icon); };
    CheckEach<CurrencyTableData>(checkItems);
    CheckEach<PopupPackageTableData>(checkItems);
    CheckEach<CurrencyTableData>(checkIcon);
    CheckEach<GachaTableData>(checkIcon);
    // A crate shows in the shop and in its popup the chest that a draw then drops and opens.
    CheckEach<GachaTableData>([](const GachaTableData& row, const Finding& check) {
        const std::string_view chest = ChestOf(row.Type);
        // The icon's name is the chest's with its first three characters, "Img", replaced by
        // "Icon": a chest "ImgA" asks for "IconA". The cut goes by length alone, so the names from
        // ChestOf must keep that prefix.
        const std::string icon = fmt::format("Icon{}", chest.substr(std::string_view("Img").size()));
        // Crates outside the shop pass with whatever icon they have.
        check.Needs(!row.IsShop || row.Icon == icon, "a crate of {} opens {}, so its Icon must be {}",
                    EnumName(row.Type), chest, icon);
    });
    CheckEach<PackageTableData>(checkIcon);
    CheckEach<PackageTableData>([](const PackageTableData& row, const Finding& check) {
        using enum eAppearPackageType;
        // Item_Group_ID points at one of two tables. These popup types group popup packages, while
        // the shop types below group product items; a package of another type has its group left
        // untested.
        if (row.AppearType == POPUP_GEAR || row.AppearType == POPUP_CRYSTAL) {
            check.Group(&PopupPackageTableData::Group_ID, row.Item_Group_ID);
        }
        if (row.AppearType == SHOP || row.AppearType == GROUP_SHOP) {
            check.Group(&ProductItemTableData::Group_ID, row.Item_Group_ID);
        }
        // Packages can follow one another, and an id of 0 or less ends the chain.
        check.OptionalId<PackageTableData>(row.Next_ID);
        check.Template("screens/Shops", row.Prefab_Path);
    });
    CheckEach<ProductItemTableData>([](const ProductItemTableData& row, const Finding& check) {
        // Value is an id only for these types, each time into a different table. For other types
        // it is not looked up, so a plain amount raises no error.
        if (row.Type == eProductType::GACHA_CLIP) check.Id<GachaTableData>(row.Value);
        if (row.Type == eProductType::SURVIVOR) check.Id<SurvivorTableData>(row.Value);
        if (row.Type == eProductType::COSTUME) check.Id<CostumTableData>(row.Value);
    });
}

void CheckDailyContent() {
    CheckEach<PassTableData>([](const PassTableData& row, const Finding& check) {
        check.Id<UnlockTableData>(row.UnLockTID);
        // The free and the bought track are both required, so a pass with only one of them is
        // reported.
        for (const int track : {row.FreeItemGroupID, row.BuyItemGroupID})
            check.Group(&PassItemTableData::GroupID, track);
    });
    CheckEach<PassItemTableData>(
        [](const auto& row, const Finding& check) { check.Id<ProductItemTableData>(row.Item_ID); });
    CheckEach<EventTableData>([](const EventTableData& row, const Finding& check) {
        check.Group(&EventItemTableData::GroupID, row.Group);
        // An event need not have a package for sale, but it must have a row that says when it
        // unlocks.
        check.OptionalId<PackageTableData>(row.BuyStoreID);
        check.Id<UnlockTableData>(row.UnlockTID);
        check.Text(row.Title);
    });
    CheckEach<EventItemTableData>([](const EventItemTableData& row, const Finding& check) {
        for (const int item : {row.ProductTID_01, row.ProductTID_02}) check.Id<ProductItemTableData>(item);
    });
    CheckEach<AttendTableData>([](const AttendTableData& row, const Finding& check) {
        // Days that give clips are left out here, since their Value is read as a grade by the
        // check of grade promises.
        if (row.RewardType == eRewardType::SURVIVOR) check.Id<SurvivorTableData>(row.Value);
        if (row.RewardType == eRewardType::COSTUME) check.Id<CostumTableData>(row.Value);
    });
    CheckEach<NoticeTableData>([](const NoticeTableData& row, const Finding& check) {
        check.Text(row.Title);
        // As with enemies, 0 means no reward and must not reach Group.
        if (row.Reward > 0) check.Group(&ProductItemTableData::Group_ID, row.Reward);
    });
    CheckEach<TutorialTableData>(
        [](const auto& row, const Finding& check) { check.OptionalId<TutorialTableData>(row.Next_ID); });

    // The popup shows those of its pieces that bear the names it is handed.
    const ScreenEntry* unlockEntry = ScreenEntry::Find(eUIType::UnlockContents);
    // Loaded once for all rows. Without a screen entry it stays null, and then each row that names
    // a piece is reported, while rows with an empty name still pass.
    const TemplatePtr unlockPopup =
        unlockEntry ? Template::Load(fmt::format("screens/{}", unlockEntry->path)) : nullptr;
    CheckEach<UnlockTableData>([&](const UnlockTableData& row, const Finding& check) {
        const bool isShown = unlockPopup && unlockPopup->Root().FindBelow(row.UnlockPopupType);
        check.Needs(row.UnlockPopupType.empty() || isShown, "the unlock popup has no {}", row.UnlockPopupType);
    });
}

// The fold runs one pass per table in the order listed, so a table joins by being added to the
// list, provided that its row has a Name.
template <class... Rows>
void CheckNames() {
    (CheckEach<Rows>([](const Rows& row, const Finding& check) { check.Text(row.Name); }), ...);
}

// Does the same for rows with an Info column.
template <class... Rows>
void CheckInfos() {
    (CheckEach<Rows>([](const Rows& row, const Finding& check) { check.Text(row.Info); }), ...);
}

void CheckConstants() {
    // The pieces join into one string, so each must end in a space; without it the last name of a
    // line would run into the first of the next. A constant that the game cannot do without
    // belongs in this list.
    constexpr std::string_view Required =
        "AttendClipGachaTID AttendUnlockTID BatchSurvivorCostValue BossMax ClearBoss_01_GearValue "
        "ClearBoss_01_WeaponAmount ClearBoss_01_WeaponTID ClearBoss_02_SurvivorAmount ClearBoss_02_SurvivorTID "
        "ClearMissionPassExp DailyMissionCount DefaultUnlockLv Energy_Need_Gold Energy_Regen Energy_RegenP "
        "Energy_UpgradeP Event_Skip_Crystal FirstGetClipCashValue GoldAdsDelay Gun_MaxLv Gun_Need_Gear "
        "Gun_Need_GearP MaxDropSurvivorCount MaxDropWeaponCount MaxMissionPassExp OpenReviewStage "
        "Patrol_Boss_Gold_Max Patrol_Boss_Gold_Min Patrol_Crystal_Max Patrol_Crystal_Min Patrol_Limite "
        "Patrol_MaxBossGold Patrol_MaxStageGold Patrol_Max_Time Patrol_Stage_Gold_Max Patrol_Stage_Gold_Min "
        "Patrol_Stage_P PlasmaSkill_01 PlasmaSkill_02 PlasmaSkill_03 PlasmaSkill_04 PlasmaSkill_05 "
        "RouletteAppearCount RouletteAppearDisance Stage_Barrack_HPP Stage_Monster_AttackP Stage_Monster_HPP "
        "StartStageTID SurvivorSickHp ";
    const Finding check(eTableType::ETCTable);
    std::vector<std::string_view> names = Split(Required);
    // This name ends in a space, which is part of the key. It cannot stand in the list above,
    // where spaces part the names, so it is added whole. The message quotes names so that such a
    // space shows.
    names.push_back("StageMax ");
    for (std::string_view name : names) {
        check.Needs(TableManager::Instance().GetTable<ETCTableData>(name), "the constant \"{}\" is missing", name);
    }
    // The pass above asks whether the constants exist, and this one whether those that hold ids
    // lead to a row. A missing constant is therefore reported once, not twice.
    CheckEach<ETCTableData>([](const ETCTableData& row, const Finding& constant) {
        if (row.ID == "StartStageTID") constant.Id<StageTableData>(row.Value);
        if (row.ID == "AttendClipGachaTID") constant.Id<GachaTableData>(row.Value);
        if (row.ID == "AttendUnlockTID") constant.Id<UnlockTableData>(row.Value);
        if (row.ID == "ClearBoss_01_WeaponTID") constant.Id<WeaponTableData>(row.Value);
        if (row.ID == "ClearBoss_02_SurvivorTID") constant.Id<SurvivorTableData>(row.Value);
        // The prefix takes in PlasmaSkill_01 to PlasmaSkill_05 and any further ones that are
        // added.
        if (row.ID.starts_with("PlasmaSkill_")) constant.Id<SkillTableData>(row.Value);
    });
}

}  // namespace

void CheckReferences() {
    CheckBattles();
    CheckCollection();
    CheckOffers();
    CheckDailyContent();
    // Stages, survivors and abilities are not in these lists, because their texts are tested along
    // with their other columns.
    CheckNames<WeaponTableData, GunTableData, CostumTableData, ClipTableData, GachaTableData, CurrencyTableData,
               PackageTableData, PassTableData, EventItemTableData>();
    CheckInfos<WeaponTableData, GunTableData, CostumTableData, ClipTableData, GachaTableData, PackageTableData,
               PopupPackageTableData, MissionTableData, PassTableData, PassItemTableData, EventItemTableData,
               AttendTableData, NoticeTableData>();
    CheckConstants();
}
