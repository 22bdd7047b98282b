/*
 * Carries a mounted weapon through a battle, counting its kills, starting its skill and turning
 * hits and kills into side effects. OnStartGame clears the counters and rebuilds the enhancements.
 * From then on OnKill fills AutoSkillCount and UpdateData spends it on an automatic OnSkill, which
 * also reopens the one energy payment that OnKill makes per use. Extra skills come from the pool
 * as Burn objects and start in a callback.
 */
#include "battle/effects/Burn.h"
#include "battle/flow/PlayManager.h"
#include "battle/weapons/BaseWeapon.h"
#include "engine/time/Time.h"
#include "framework/pool/PoolManager.h"
#include "framework/utility/Utility.h"
#include "player/stats/StatMath.h"
#include "player/stats/StatRows.h"
#include "player/stats/WeaponData.h"
#include "units/base/BaseUnit.h"

namespace {

constexpr int KillsPerHeal = 5;

}  // namespace

void WeaponData::OnStartGame(const std::shared_ptr<const ClipStatMap>& clipStats) {
    RecoveryKillCount = 0;
    AutoSkillCount = 0;
    if (WeaponObj) WeaponObj->OnStartGame();
    RebuildEnhance();
    SetClipStat(clipStats);
    BindAttack();
}

void WeaponData::UpdateData() {
    const int killsNeeded = GetAutoSkillCount();
    if (!IsUsingSkill && killsNeeded > 0 && AutoSkillCount >= killsNeeded) {
        // Subtracts instead of clearing, since kills still count while a skill runs: with 10
        // needed and 12 counted, 2 carry over to the next start.
        AutoSkillCount -= killsNeeded;
        OnSkill(true, true);
    }
    if (WeaponObj) WeaponObj->OnUpdate();
    if (InvincibilityTime > 0) InvincibilityTime -= Time::Delta();
}

void WeaponData::OnSkill(bool isAuto, bool isCallback) {
    _isGetEnergy_02 = false;
    if (WeaponObj) WeaponObj->OnSkill(isAuto, isCallback);
}

void WeaponData::OnHIT(bool isSkill, BaseUnit& target) {
    // The values of this kind are skill ids, so they are walked one by one; adding them up would
    // give the id of some other skill or of none.
    if (const auto chosen = Enhance.find(eWeaponEnhanceType::ADD_ALL_SKILL); chosen != Enhance.end()) {
        for (const int skillTID : chosen->second) StartExtraSkill(skillTID, isSkill, target);
    }
    StartExtraSkill(ClipStats.Get(eWeaponEnhanceType::ADD_ALL_SKILL), isSkill, target);

    if (isSkill || Skill_01->DebuffTID <= 0) return;
    if (Skill_01->Debuff) {
        target.GetInfo()->SetDebuff(Skill_01->Debuff);
    } else {
        Log::Error("DebuffTable null error! {}", Skill_01->DebuffTID);
    }
}

void WeaponData::OnKill(bool isSkill, bool isAutoSkill, BaseUnit&) {
    const int heal = GetEnhanceValue(eWeaponEnhanceType::HP_RECOVER);
    if (heal > 0 && ++RecoveryKillCount >= KillsPerHeal) {
        RecoveryKillCount = 0;
        PlayManager::Instance().OnAddEnhanceHpBox(BoxNumber, PerMyriad(heal));
    }

    // Kills by an automatic skill are left out, or it would help to pay for its own next start.
    if (!isAutoSkill && GetAutoSkillCount() > 0) ++AutoSkillCount;

    // A failed roll leaves the flag clear, so the next kill of the same use rolls again until one
    // pays.
    if (isSkill && !_isGetEnergy_02 && RollChance(GetEnhanceValue(eWeaponEnhanceType::KILL_GET_ENERGY_02))) {
        _isGetEnergy_02 = true;
        PayKillEnergy();
    }
}

void WeaponData::StartExtraSkill(int skillTID, bool isSkill, BaseUnit& target) {
    const SkillTableData* skill = FindSkill(skillTID);
    if (!skill) return;

    // The lambda shares ownership of the weapon until the burn arrives, which requires that a
    // shared_ptr already owns it. The damage is worked out on arrival, from the figures of that
    // moment.
    auto start = [weapon = shared_from_this(), victim = TargetHandle<BaseUnit>(target), skill, isSkill](Burn* burn) {
        if (!burn) return;
        if (!victim) return burn->End();  // it left the field while the burn was loading
        burn->StartSkill(skill, *victim, weapon->Damage(isSkill, victim->UnitType()));
    };
    PoolManager::Instance().AsyncCreateObject<Burn>(target, Burn::Folder, skill->Prefab, eAssetBundlePathType::InGame,
                                                    std::move(start));
}

void WeaponData::PayKillEnergy() {
    // A shot can outlive the box that it came from.
    if (!WeaponObj) return PlayManager::Instance().OnAddEnergyByUI(1);

    const Node& barrel = WeaponObj->MoveTf ? *WeaponObj->MoveTf : WeaponObj->GetNode();
    const Vec2 start = Utility::ConvertWorldToUIPos(Vec3(barrel.Position(), 0), Vec3(WeaponObj->ToUIPosOffset, 0));
    PlayManager::Instance().AddGetEnergyByUI(1, start, 1);
}
