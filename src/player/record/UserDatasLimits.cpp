// A stored text can hold any number. These limits lie far beyond what play reaches, and keep the rules' arithmetic from
// overflowing and their loops short.

#include "player/record/Records.h"

namespace {

constexpr int MaxLevel = 10'000;
constexpr int MaxCount = 100'000;
constexpr int MaxAmount = 1'000'000;  // of one reward
constexpr int MaxClipsAtOnce = 100;

// Clamps in place. `min` must not exceed `max`, as `std::clamp` requires.
void Limit(int& value, int min, int max) {
    value = std::clamp(value, min, max);
}

void LimitCounts(std::initializer_list<int*> counts) {
    for (int* count : counts) Limit(*count, 0, MaxCount);
}

void MakeFinite(float& value) {
    // Replaces NaN and infinities, which would spread through later sums and comparisons. Finite
    // values pass unchanged, negative and huge ones too.
    if (!std::isfinite(value)) value = 0;
}

// Sees the bound entries only; shelved ones have already left these lists and keep their stored
// numbers.
void LimitPossessions(UserDatas& record) {
    Limit(record.GunLevel, 1, MaxLevel);
    Limit(record.SubGunLevel, 1, MaxLevel);
    for (const auto& weapon : record.OwnWeapons) {
        Limit(weapon->EnchantLv, 1, MaxLevel);
        Limit(weapon->StackCount, 0, MaxCount);
    }
    for (const auto& survivor : record.OwnUnits) {
        Limit(survivor->Level, 1, MaxLevel);
        Limit(survivor->StackCount, 0, MaxCount);
    }
    for (const auto& clip : record.OwnClipDatas) {
        Limit(clip->Grade, static_cast<int>(eGradeType::NORMAL), static_cast<int>(eGradeType::MYTHIC));
        Limit(clip->StackCount, 0, MaxCount);
    }
}

void LimitBattleProgress(UserDatas& record) {
    // Both stage records are dereferenced unchecked, so they must exist before the limits run.
    LimitCounts({&record.StageInfo->RealStageClearCount, &record.BossStageInfo->RealDiffculty});
    MakeFinite(record.StageGold);
    MakeFinite(record.BossGold);
    MakeFinite(record.BossStageInfo->BossRemainHp);
    // The list copies the pointers, not the records, so the limits reach the player's own data.
    for (const auto& play : {record.StagePlayData, record.BossPlayData}) {
        Limit(play->EnergyLevel, 0, BattlePlayData::MaxEnergyLevel);
        LimitCounts({&play->FaileCount, &play->LastBarrackNumber});
    }
}

void LimitDailyContent(UserDatas& record) {
    LimitCounts({&record.AttendData->AttendDays, &record.PatrolData->GetHours, &record.PatrolData->AdsCount});
    for (PatrolItemData& item : record.PatrolData->Items) {
        // `CLIP_STAGE` has the lower cap: a stored 5000 becomes 100 there, while any other type
        // keeps 5000.
        Limit(item.Value, 0, item.Type() == eRewardType::CLIP_STAGE ? MaxClipsAtOnce : MaxAmount);
    }
    for (const auto& mission : record.MissionDatas) MakeFinite(mission->Value);
    for (const auto& purchase : record.BuyProducts) Limit(purchase->BuyCount, 0, MaxCount);
    for (auto& [group, draws] : record.GachaCount_01) Limit(draws, 0, MaxCount);
    // These three records may be absent, so each is tested before its numbers are touched.
    if (const auto& event = record.EventMission) LimitCounts({&event->RewardDay, &event->AddDays});
    if (const auto& pass = record.MissionPassData) LimitCounts({&pass->Level, &pass->Exp});
    if (const auto& package = record.ActivePopupPackage) Limit(package->CompleteNum, 0, MaxCount);
}

}  // namespace

// Must run after `BindEntries`, which removes the empty entries that these loops would otherwise
// dereference.
void UserDatas::LimitNumbers() {
    LimitPossessions(*this);
    LimitBattleProgress(*this);
    LimitDailyContent(*this);
}
