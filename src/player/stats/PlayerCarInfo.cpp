/*
 * Works out the car's HP limit and speed from the local game data and the leader's bonuses, and
 * keeps the standing boxes in step with the stored ones. `StartInGame` takes the leader, fills
 * their bonuses and derives the pressure limit from them. `Reset` goes from the stored list to the
 * standing one, and `OnSaveBox` goes the other way.
 */
#include "player/stats/PlayerCarInfo.h"

#include "battle/weapons/BaseWeapon.h"
#include "framework/options/LocalGameData.h"
#include "player/stats/StatMath.h"
#include "player/stats/UserGunData.h"
#include "units/survivors/SurvivorLeader.h"

namespace {

constexpr int BasePressureLimit = 3;  // enemy mass

}  // namespace

float PlayerCarInfo::MaxHp() const {
    return RaisedBy(static_cast<float>(LocalGameData::Value().PlayerHP), LeaderValue(eWeaponEnhanceType::HP));
}

float PlayerCarInfo::MoveSpeed() const {
    const float topSpeed = LocalGameData::Value().CarMoveSpeed;
    // Before `StartInGame` the limit is 0, and the division below would have no valid divisor.
    if (_maxEnterCount <= 0) return topSpeed;
    const float pressure = static_cast<float>(_EnterCount) / static_cast<float>(_maxEnterCount);
    // With a limit of 3, a mass of 6 takes 2 off the speed and a mass of 1 takes off a third. The
    // car stops at 0 and never rolls back.
    return std::clamp(topSpeed - pressure, 0.0f, topSpeed);
}

bool PlayerCarInfo::IsSick() const {
    return CurHp <= MaxHp() * TableManager::Instance().GetValue("SurvivorSickHp", true);
}

void PlayerCarInfo::Reset() {
    BaseUnitInfo::Reset();
    BoxInfos.clear();
    for (const auto& box : *SaveBoxInfos) {
        if (!box->IsBound() || BoxInfos.size() == MaxBoxCount) continue;
        // The stored list holds pointers to the same boxes, so this resets the stored box as well.
        box->Reset();
        BoxInfos.push_back(box);
    }
    ResetBoxInfos();
}

void PlayerCarInfo::AddHp(float value) {
    BaseUnitInfo::AddHp(value);
    // The face is set after the HP has changed, because `IsSick` reads `CurHp`.
    if (Unit) Unit->SetIsSick(IsSick());
}

std::shared_ptr<CarBoxInfo> PlayerCarInfo::AddBox(const BoxTableData* table) {
    // The number is the count before the insertion, so with two boxes standing the new one gets 2.
    // It enters the stored list only with `OnSaveBox`.
    return BoxInfos.emplace_back(std::make_shared<CarBoxInfo>(static_cast<int>(BoxInfos.size()), table));
}

void PlayerCarInfo::OnSaveBox() {
    // Only bound entries are replaced. Unbound ones stay in the record, behind the boxes that
    // stand.
    std::erase_if(*SaveBoxInfos, [](const auto& box) { return box->IsBound(); });
    SaveBoxInfos->insert(SaveBoxInfos->begin(), BoxInfos.begin(), BoxInfos.end());
}

void PlayerCarInfo::StartInGame(std::shared_ptr<PlayerUnitInfo> leader) {
    LeaderUnitInfo = std::move(leader);
    // This must come first: it fills the leader's `ClipStats`, which the pressure limit and
    // `MaxHp` read below.
    LeaderUnitInfo->StartInGame(nullptr);
    for (const auto& gun : {LeaderUnitInfo->SelectGun, LeaderUnitInfo->SelectSubWeapon}) {
        if (gun) gun->SetStats(LeaderUnitInfo->ClipStats);
    }
    // A METTER bonus of 20000 adds 2, for a limit of 5.
    _maxEnterCount = BasePressureLimit + WholeUnits(LeaderValue(eWeaponEnhanceType::METTER));
    OnSaveBox();
    // The base version is called by name because the boxes must not be rebuilt here.
    BaseUnitInfo::Reset();
}

void PlayerCarInfo::EndGame() {
    for (const auto& box : BoxInfos) {
        if (box->SelectWeapon && box->SelectWeapon->WeaponObj) box->SelectWeapon->WeaponObj->EndGame();
    }
}
