#pragma once

#include "player/clock/DateTime.h"
#include "player/record/PatrolData.h"
#include "player/record/RecordsFwd.h"

/// Pays the idle rewards. Each whole hour since the patrol began, up to a cap, banks one batch of gold, crystals and a
/// clip. The player collects the bank, and a few times a day takes a full one on top for an ad offer.
class PatrolController {
public:
    explicit PatrolController(UserDatas& userData);

    bool IsUnLock() const;
    /// Unlocked, and the clock is synchronised.
    bool IsCan() const;
    /// Whether the lobby should open the patrol popup by itself.
    bool IsTodayShow() const;
    void SetIsTodayShow(bool isShow);

    // The tuning constants.
    int StageMinGold() const;
    int StageMaxGold() const;
    int BossMinGold() const;
    int BossMaxGolld() const;
    int StageP() const;  // stages cleared per extra gold
    int MinCrystal() const;
    int MaxCrystal() const;
    int MaxTime() const;  // hours
    int MaxAds() const;
    int MaxStageGold() const;
    int MaxBossGold() const;

    // What an hour yields at the player's progress.
    int CalStageMinGold() const { return StageGold(StageMinGold()); }
    int CalStageMaxGold() const { return StageGold(StageMaxGold()); }
    int CalBossMinGold() const { return BossGold(BossMinGold()); }
    int CalBossMaxGold() const { return BossGold(BossMaxGolld()); }
    int TotalMinGold() const { return CalStageMinGold() + CalBossMinGold(); }
    int TotalMaxGold() const { return CalStageMaxGold() + CalBossMaxGold(); }
    int GetClipCount() const { return 1; }

    bool IsCanADS() const { return CurAdsCount() < MaxAds(); }
    int CurAdsCount() const { return _patrolData->AdsCount; }
    const std::vector<PatrolItemData>& Items() const { return _patrolData->Items; }
    DateTime StartTime() const { return FromTicks(_patrolData->Ticks); }
    bool IsFull() const { return _patrolData->GetHours >= MaxTime(); }
    /// When the bank is full.
    DateTime RemainFullTime() const;

    /// Banks the hours that have passed.
    void Set();
    /// Draws the items of that many hours.
    std::vector<PatrolItemData> AddItems(int hours) const;
    /// Grants the items, empties the list and shows the rewards.
    static void SetRewards(std::vector<PatrolItemData>& items);

    /// Collects the bank and starts a new patrol.
    bool OnReward();
    void OnAds();

private:
    int StageGold(int base) const;
    int BossGold(int base) const;

    std::shared_ptr<PatrolData> _patrolData;
};
