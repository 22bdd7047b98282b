#include "battle/flow/PlayManager.h"
#include "engine/time/Time.h"
#include "player/stats/BaseUnitInfo.h"
#include "player/stats/StatMath.h"
#include "player/stats/StatRows.h"
#include "player/stats/WeaponData.h"

namespace {

constexpr int KillsPerHeal = 5;

}  // namespace

void WeaponData::OnStartGame(const std::shared_ptr<const ClipStatMap>& clipStats) {
    RecoveryKillCount = 0;
    AutoSkillCount = 0;
    RebuildEnhance();
    SetClipStat(clipStats);
    BindAttack();
}

void WeaponData::UpdateData() {
    const int killsNeeded = GetAutoSkillCount();
    if (!IsUsingSkill && killsNeeded > 0 && AutoSkillCount >= killsNeeded) {
        AutoSkillCount -= killsNeeded;
        OnSkill(true, true);
    }
    if (InvincibilityTime > 0) InvincibilityTime -= Time::Delta();
}

void WeaponData::OnSkill(bool, bool) {
    _isGetEnergy_02 = false;
}

void WeaponData::OnKill(bool isSkill, bool isAutoSkill, BaseUnit&) {
    const int heal = GetEnhanceValue(eWeaponEnhanceType::HP_RECOVER);
    if (heal > 0 && ++RecoveryKillCount >= KillsPerHeal) {
        RecoveryKillCount = 0;
        PlayManager::Instance().OnAddEnhanceHpBox(BoxNumber, PerMyriad(heal));
    }

    if (!isAutoSkill && GetAutoSkillCount() > 0) ++AutoSkillCount;

    if (isSkill && !_isGetEnergy_02 && RollChance(GetEnhanceValue(eWeaponEnhanceType::KILL_GET_ENERGY_02))) {
        _isGetEnergy_02 = true;
        PayKillEnergy();
    }
}
