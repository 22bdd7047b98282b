// A mounted weapon's binding and progress. Its figures are in WeaponDataFigures.cpp, and what it does in a battle is
// in WeaponDataBattle.cpp.

#include "player/stats/WeaponData.h"

#include "framework/storage/StoredFields.h"
#include "player/stats/StatMath.h"
#include "player/stats/StatRows.h"
#include "services/MyAnalytics.h"

namespace {

constexpr int FullExp = 5;
constexpr int MaxStoredSteps = 100;  // far beyond play; the damage compounds with each

}  // namespace

WeaponData::WeaponData(int gold, int boxNum, std::shared_ptr<::UserWeaponData> userWeaponData)
    : TotalUseGoldValue(static_cast<float>(gold)) {
    LoadDatas(boxNum, std::move(userWeaponData));
}

void WeaponData::LoadDatas(int boxNum, std::shared_ptr<::UserWeaponData> userWeaponData) {
    BoxNumber = boxNum;
    UserWeaponData = std::move(userWeaponData);
    // Cleared before the early return, so that a weapon without a row does not keep the attack of
    // an earlier binding.
    Skill_01 = nullptr;
    if (!Table()) return;

    _TID = UserWeaponData->TID();
    _Level = std::clamp(_Level, 1, MaxStoredSteps);
    _AddLevel = std::clamp(_AddLevel, 0, MaxStoredSteps);
    _Exp = std::clamp(_Exp, 0, MaxStoredSteps);
    // A stored NaN or infinity would spread through every later sum.
    if (!std::isfinite(TotalUseGoldValue)) TotalUseGoldValue = 0;
    // The enhancements must be rebuilt before `BindAttack`, which asks them for a replacement
    // skill.
    RebuildEnhance();
    BindAttack();
    Skill_02 = FindSkill(Table()->Skill_02);
    LevelupTable = TableManager::Instance().GetTable<WeaponLevelTableData>(_TID);
}

void WeaponData::StoredFields(StoredFieldList& fields) {
    fields.Add("_TID", _TID);
    fields.Add("_Level", _Level);
    fields.Add("_AddLevel", _AddLevel);
    fields.Add("_Exp", _Exp);
    fields.Add("TotalUseGoldValue", TotalUseGoldValue);
    fields.Add("SelectEnhanceTIDs", SelectEnhanceTIDs);
}

const std::string& WeaponData::ModelPath() const {
    // The higher threshold is tested first, since a level that reaches it would normally pass the
    // lower one too.
    if (Level() >= ModelChangeLv_02) return Table()->Path_03;
    return Level() >= ModelChangeLv_01 ? Table()->Path_02 : Table()->Path_01;
}

int WeaponData::AddLevel() const {
    // A bonus of 25000 gives 2 extra levels. However large the bonus is, the result stops at the
    // weapon's level cap.
    return std::min(WholeUnits(GetEnhanceValue(eWeaponEnhanceType::WEAPON_LVUP)), UserWeaponData->MaxLevel());
}

int WeaponData::Exp() const {
    // While a bonus level is waiting to be taken, the experience reads as full whatever `_Exp`
    // holds.
    return IsCanAddLevelUp() ? FullExp : _Exp;
}

bool WeaponData::NeedEnchant() const {
    // True only where the level cap is what stops the weapon and another enchant could raise its
    // progress.
    return Level() >= UserWeaponData->MaxLevel() && !UserWeaponData->IsMaxEnchant();
}

void WeaponData::Levelup() {
    // A waiting bonus level is used up before an ordinary one. The log line below reports `_Level`
    // alone, so it shows the same number after a bonus level.
    ++(IsCanAddLevelUp() ? _AddLevel : _Level);
    MyAnalytics::Log(fmt::format("WeaponLvup_{}_{}", _TID, _Level));
    _Exp = 0;
}

void WeaponData::OnSelectEnhance(const EnhanceAbilityTableData* table) {
    // The id is what gets stored, and the value beside it serves this session. `RebuildEnhance`
    // recreates the values from the ids in the same order.
    SelectEnhanceTIDs.push_back(table->ID);
    Enhance[table->Type].push_back(table->Stat);
}

void WeaponData::SetClipStat(const std::shared_ptr<const ClipStatMap>& clipStats) {
    // This copies the bonuses, unlike the leader's guns, which share the map. Later changes to the
    // seat's bonuses need another call, and null removes them.
    ClipStats = clipStats ? *clipStats : ClipStatMap();
}

int WeaponData::GetEnhanceValue(eWeaponEnhanceType type) const {
    int total = 0;
    if (const auto chosen = Enhance.find(type); chosen != Enhance.end()) {
        // The values are folded in one at a time in the order chosen, with the clip bonus last,
        // because `StackEnhanceValue` is told the type and decides how two values combine.
        for (const int value : chosen->second) total = StackEnhanceValue(type, total, value);
    }
    return StackEnhanceValue(type, total, ClipStats.Get(type));
}

void WeaponData::RebuildEnhance() {
    Enhance.clear();
    for (const int tid : SelectEnhanceTIDs) {
        const auto* row = TableManager::Instance().GetTable<EnhanceAbilityTableData>(tid);
        // An id without a row adds nothing, but it stays in the stored list.
        if (row) Enhance[row->Type].push_back(row->Stat);
    }
}

void WeaponData::BindAttack() {
    // The value of this enhancement is a skill id and not a share. When it names no skill, the
    // weapon's own first skill is used.
    Skill_01 = FindSkill(GetEnhanceValue(eWeaponEnhanceType::CHANGE_SKILL_01));
    if (!Skill_01) Skill_01 = FindSkill(Table()->Skill_01);
}
