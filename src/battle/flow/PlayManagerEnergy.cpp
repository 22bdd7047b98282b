// Energy, and the grenades and skills that it pays for.

#include <ranges>

#include "battle/field/UnitManager.h"
#include "battle/flow/BattleScreens.h"
#include "battle/flow/FlyingShares.h"
#include "battle/flow/PlayManager.h"
#include "battle/projectiles/Grenade.h"
#include "framework/events/JobManager.h"
#include "framework/events/ObserverManager.h"
#include "framework/pool/PoolManager.h"
#include "player/UserDataManager.h"
#include "player/record/BattlePlayData.h"
#include "player/stats/PlayerCarInfo.h"
#include "player/stats/UserGunData.h"
#include "units/car/PlayerCar.h"
#include "units/survivors/SurvivorLeader.h"

namespace {

// Adds to and draws on the battle's energy, which is kept in CurValue of the play data. Gains end
// in GainEnergy and skill costs in SpendEnergy, and both report the change to the missions and the
// observers. Regeneration is a chain of single jobs: each tick queues the next before it pays out.
// AddGetEnergyByUI only launches flying shares and does not itself touch the balance. A skill
// compares its cost with the balance before it has any effect, while an energy upgrade is paid for
// in gold through TryPay.
constexpr int RouletteSparkCount = 10;
constexpr int GrenadeLine = 1;  // the car's

/// The weapons of one kind on the car, from the top box down.
RecordList<WeaponData> WeaponsOfKind(const PlayerCarInfo& car, int weaponTID, bool mustStand) {
    RecordList<WeaponData> weapons;
    for (const auto& box : car.BoxInfos | std::views::reverse) {
        // A box may have no weapon yet, so the pointer is tested before its TID is read.
        const bool isOfKind = box->SelectWeapon && box->SelectWeapon->TID() == weaponTID;
        if (isOfKind && (!mustStand || box->CurHp > 0)) weapons.push_back(box->SelectWeapon);
    }
    return weapons;
}

}  // namespace

void PlayManager::OnRegenEnergy() {
    if (IsLobby()) return;
    // Keeps the regeneration going, as one job gives one tick. The lobby test above comes first so
    // that the chain ends there; OnStartGame begins a new one.
    QueueEnergyTick();
    GainEnergy(1, true);
}

void PlayManager::AddGetEnergyByUI(float value, Vec2 uiPos, int count) {
    if (value <= 0 || count <= 0) Log::Error("Error Energy value:{}/ Count:{}", value, count);
    for (const float share : FlyingShares(value, count)) BattleScreens::FlyEnergy(share, uiPos);
}

void PlayManager::OnAddEnergyByUI(float value) {
    GainEnergy(value, false);
}

void PlayManager::OnRouletEnergy(int value, Vec2 uiPos) {
    AddGetEnergyByUI(static_cast<float>(value), uiPos, RouletteSparkCount);
    PlayData()->RewardRoulet();
    ObserverManager::Instance().OnEvent<eObserverType::RouletUpdate>(false);
}

void PlayManager::OnAddAdsEnergy(Vec2) {
    GainEnergy(static_cast<float>(PlayData()->EnergyAdsRegen()), false);
}

void PlayManager::OnUpgradeEnergy() {
    // The maximum is tested before the payment, so that no gold is taken for a level that cannot
    // be gained.
    if (PlayData()->IsEnergyMaxLv()) return ShowAtMaximum();
    if (!TryPay(PlayData()->EnergyUpgradeCost())) return;
    ++PlayData()->EnergyLevel;
    PlayUpgradeSound();
}

void PlayManager::OnUseUnitSkill(int) {
    const std::shared_ptr<UserGunData> gun = PlayerInfo->LeaderUnitInfo->SelectSubWeapon;
    if (!gun || PlayerInfo->CurHp <= 0) return;
    const auto cost = static_cast<float>(gun->EnergyCost());
    // Every refusal comes before this point, so a press that is turned down neither counts for the
    // mission nor costs energy.
    if (PlayData()->CurValue < cost) return;
    UserDataManager::Instance().UpdateMission(eMissionType::USE_GRANADE, 1);
    SpendEnergy(cost);

    PlayerCar& car = *UnitManager::Instance().Player;
    const Vec2 start = car.Unit()->Pos();
    PoolManager::Instance().AsyncCreateObject<Grenade>(
        car, "Skill/Prefabs", gun->Skill->Prefab, eAssetBundlePathType::Common, [&car, gun, start](Grenade* grenade) {
            // Worked out when the grenade has been created, so it aims at where the car is by
            // then; the start was fixed at the press.
            const Vec2 end(car.Pos().x, UnitManager::Instance().GetLineY(GrenadeLine));
            if (grenade) grenade->ThrowGrenade(gun, start, end);
        });
}

void PlayManager::OnUseBoxSkill(int weaponTID) {
    const RecordList<WeaponData> standing = WeaponsOfKind(*PlayerInfo, weaponTID, true);
    // One weapon of the kind still using its skill blocks the press for all of them, so the cost
    // is not paid twice for overlapping uses.
    if (standing.empty() || std::ranges::any_of(standing, &WeaponData::IsUsingSkill)) return;

    // One weapon pays for the whole kind, and it is the cheapest. On a tie the first in the list
    // wins, which is the higher box: with costs 30, 20 and 20 from the top down, the second box
    // pays and 20 is spent in all.
    const std::shared_ptr<WeaponData> payer = std::ranges::min(standing, {}, &WeaponData::EnergyCost);
    const auto cost = static_cast<float>(payer->EnergyCost());
    if (PlayData()->CurValue < cost) return;

    payer->OnSkill(false, true);
    for (const auto& weapon : WeaponsOfKind(*PlayerInfo, weaponTID, false)) {
        if (weapon != payer && !weapon->IsUsingSkill) weapon->OnSkill(false, false);
    }
    SpendEnergy(cost);
}

bool PlayManager::OnUsingSkills(int tid) const {
    return PlayerInfo->CurHp > 0 &&
           std::ranges::any_of(WeaponsOfKind(*PlayerInfo, tid, true), &WeaponData::IsUsingSkill);
}

int PlayManager::GetSamWeaponCount(int weaponTID) const {
    return static_cast<int>(WeaponsOfKind(*PlayerInfo, weaponTID, true).size());
}

void PlayManager::QueueEnergyTick() {
    // The interval is read at each queueing, so a change to it counts from the next tick that is
    // queued, not for the one already waiting.
    JobManager::Instance().PushAfter(*this, PlayData()->EnergySeconds(), false, [this] { OnRegenEnergy(); });
}

// Sets no upper limit on the balance. The flag goes on to the observers, which can so tell a
// regeneration tick from other gains.
void PlayManager::GainEnergy(float value, bool isRegen) {
    PlayData()->CurValue += value;
    UserDataManager::Instance().UpdateMission(eMissionType::GET_ENERGY, value);
    ObserverManager::Instance().OnEvent<eObserverType::Update_Energy>(isRegen, PlayData());
}

// Does not test the balance: the caller must have compared it with the cost, as both skills do.
void PlayManager::SpendEnergy(float cost) {
    PlayData()->CurValue -= cost;
    UserDataManager::Instance().UpdateMission(eMissionType::USE_ENERGY, cost);
    ObserverManager::Instance().OnEvent<eObserverType::Update_Energy>(false, PlayData());
}
