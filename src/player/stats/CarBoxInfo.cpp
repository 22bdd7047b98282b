/*
 * Combines a box's level row, its weapon and the survivor in its seat into HP, defence and gold
 * prices. These are worked out on each call, while CurHp is stored and has to be refilled or
 * capped separately. Seat bonuses come through the scene object BatchUnit, so they are 0 while it
 * is absent, even if BatchSurvivorTID names a survivor. RenumberBoxes keeps the numbers of boxes
 * and weapons in step after the list changes.
 */
#include "player/stats/CarBoxInfo.h"

#include <numeric>

#include "battle/flow/PlayManager.h"
#include "battle/weapons/BaseWeapon.h"
#include "engine/physics/Collider.h"
#include "framework/pool/PoolManager.h"
#include "framework/storage/StoredFields.h"
#include "framework/utility/Utility.h"
#include "player/UserDataManager.h"
#include "player/stats/PlayerUnitInfo.h"
#include "player/stats/StatMath.h"
#include "units/car/BoxObject.h"
#include "units/survivors/BoxBatchUnit.h"

namespace {

constexpr int LevelupPriceStep = 50;  // level-up prices are multiples of this

}  // namespace

CarBoxInfo::CarBoxInfo(int boxNum, const BoxTableData* table) : BoxNum(boxNum) {
    Init(table);
    LoadDatas();
    CurHp = MaxHp();
}

void CarBoxInfo::LoadDatas() {
    if (!Table) return;

    // The top level is found by stepping up from the current one until a level is missing, so a
    // gap in the group's rows ends the search.
    MaxLv = Table->Level;
    while (LevelTable(MaxLv + 1)) ++MaxLv;

    // A stored weapon is tied again to its number and the player's own weapon record. One without
    // a valid id is dropped, and the box offers the stage's weapons instead.
    if (SelectWeapon && SelectWeapon->TID() > 0) {
        SelectWeapon->LoadDatas(BoxNum, UserDataManager::Instance().GetUserWeaponData(SelectWeapon->TID()));
    } else {
        SelectWeapon = nullptr;
        GachaWeapons = PlayManager::CurStageWeapons();
    }
}

void CarBoxInfo::StoredFields(StoredFieldList& fields) {
    fields.Add("BoxNum", BoxNum);
    fields.Add("BatchSurvivorTID", BatchSurvivorTID);
    fields.Add("SelectWeapon", SelectWeapon);
    InfoTable::StoredFields(fields);
}

// The bonuses are added together first and raise the row's HP once, so they do not multiply each
// other.
float CarBoxInfo::MaxHp() const {
    int bonus = SeatValue(eWeaponEnhanceType::HP);
    if (SelectWeapon) {
        bonus += SelectWeapon->GetEnhanceValue(eWeaponEnhanceType::ADD_HP) +
                 SelectWeapon->UserWeaponData->AbilityData.GetValue(eWeaponAbilityType::ADD_HP);
    }
    return RaisedBy(static_cast<float>(Table->HP), bonus);
}

void CarBoxInfo::AddHp(float value) {
    CurHp = std::min(CurHp + value, MaxHp());
    if (BatchUnit) BatchUnit->SetIsSick(IsSick());
}

bool CarBoxInfo::IsSick() const {
    return CurHp <= MaxHp() * TableManager::Instance().GetValue("SurvivorSickHp", true);
}

float CarBoxInfo::Defence() const {
    return PerMyriad(SeatValue(eWeaponEnhanceType::DEFENCE));
}

int CarBoxInfo::ReflectionValue() const {
    return SelectWeapon ? std::max(SelectWeapon->GetEnhanceValue(eWeaponEnhanceType::REFLECTION), 0) : 0;
}

void CarBoxInfo::Upgrade(const BoxTableData* newTable) {
    // At the top level NextTable() is null; leaving here keeps such a row out of Init.
    if (Table->Level >= MaxLv) return;
    Init(newTable);
    CurHp = MaxHp();
}

// Adds up the price of each level reached, not just the latest: if levels 1 and 2 cost 100 and
// 200, a level 2 box counts 300. A filled seat and the gold put into the weapon come on top.
float CarBoxInfo::BuyCostValue() const {
    int gold = BatchSurvivorTID > 0 ? TableManager::Instance().GetValueInt("BatchSurvivorCostValue") : 0;
    for (int level = 1; level <= Table->Level; ++level) {
        if (const BoxTableData* row = LevelTable(level)) gold += row->NeedGold;
    }
    return static_cast<float>(gold) + (SelectWeapon ? SelectWeapon->TotalUseGoldValue : 0);
}

// Free while the weapon reports that it can add a level. Otherwise it takes the middle of the
// current and next prices, for example 230 for 200 and 260, and brings that to a multiple of
// LevelupPriceStep.
int CarBoxInfo::WeaponLevelupCostValue() const {
    if (SelectWeapon->IsCanAddLevelUp()) return 0;
    return Utility::MRound(std::midpoint(WeaponFirstUpGold(), WeaponNextUpGold()), LevelupPriceStep);
}

int CarBoxInfo::WeaponExpupCostValue() const {
    const auto firstPrice = static_cast<float>(WeaponFirstUpGold());
    return FloorToInt(Compounded(firstPrice, SelectWeapon->LevelupTable->UpGradeP, SelectWeapon->Exp()));
}

void CarBoxInfo::Reset() {
    CurHp = MaxHp();
    if (!SelectWeapon) return;
    SelectWeapon->IsUsingSkill = false;
    SelectWeapon->IsAutoSkill = false;
    SelectWeapon->InvincibilityTime = 0;
}

void CarBoxInfo::OnStartGame() {
    if (SelectWeapon) {
        PlayerUnitInfo* survivor = Seated();
        // The stats are refreshed before the weapon receives them on the next line; an empty seat
        // passes null.
        if (survivor) survivor->RefreshClipStats(SelectWeapon);
        SelectWeapon->OnStartGame(survivor ? survivor->ClipStats : nullptr);
    }
    // It was there to drag the box by in the lobby.
    if (BoxObj) BoxObj->Collider->SetEnabled(false);
    // Filled last, because MaxHp() asks both the survivor and the weapon, which have just been
    // prepared.
    CurHp = MaxHp();
}

void CarBoxInfo::Release(bool isReleaseUnit) {
    PoolManager& pools = PoolManager::Instance();
    // std::exchange clears the handle as the object is handed over, so a repeated Release cannot
    // return the same object twice.
    if (SelectWeapon) pools.OnAddPool(std::exchange(SelectWeapon->WeaponObj, nullptr));
    if (isReleaseUnit) {
        BatchSurvivorTID = 0;
        if (BatchUnit) BatchUnit->Release();
        BatchUnit = nullptr;
    }
    pools.OnAddPool(std::exchange(SheetObj, nullptr));
    pools.OnAddPool(std::exchange(BoxObj, nullptr));
}

void CarBoxInfo::ForgetSceneObjects() {
    BoxObj = nullptr;
    BatchUnit = nullptr;
    SheetObj = nullptr;
    if (SelectWeapon) SelectWeapon->WeaponObj = nullptr;
}

PlayerUnitInfo* CarBoxInfo::Seated() const {
    return BatchUnit ? BatchUnit->Info.get() : nullptr;
}

int CarBoxInfo::SeatValue(eWeaponEnhanceType type) const {
    const PlayerUnitInfo* survivor = Seated();
    return survivor ? survivor->GetClipValue(type) : 0;
}

// Null when the group has no such level, which LoadDatas relies on to find the end of the group.
const BoxTableData* CarBoxInfo::LevelTable(int level) const {
    return TableManager::Instance().GetSearchTable<BoxTableData>(
        [&](const BoxTableData& row) { return row.GroupID == Table->GroupID && row.Level == level; });
}

// The survivor's UPGRADE_GOLD bonus is negated to act as a discount and comes off the base price
// before the level growth. Level 1 has no growth steps, and rounding down happens once, at the
// end.
int CarBoxInfo::WeaponUpGold(int level) const {
    const WeaponLevelTableData& curve = *SelectWeapon->LevelupTable;
    const float price = RaisedBy(static_cast<float>(curve.NeedUpgrade), -SeatValue(eWeaponEnhanceType::UPGRADE_GOLD));
    return FloorToInt(Compounded(price, curve.LvupP, level - 1));
}

// The sort is stable, so boxes that share a number keep their relative order: 0, 2, 2, 5 becomes
// 0, 1, 2, 3. Weapons hold a copy of the number, which has to be updated along with the box.
void RenumberBoxes(CarBoxList& boxes) {
    std::ranges::stable_sort(boxes, {}, &CarBoxInfo::BoxNum);
    int number = 0;
    for (const auto& box : boxes) {
        box->BoxNum = number++;
        if (box->SelectWeapon) box->SelectWeapon->BoxNumber = box->BoxNum;
    }
}
