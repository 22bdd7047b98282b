// Claiming the days of the weekly attendance.

#include "player/Lookup.h"
#include "player/UserDataManager.h"
#include "player/clock/RandomController.h"
#include "player/record/Records.h"

int UserDataManager::AttendDays() const {
    // Turns the running count into a day of the week, starting at 1: a count of 9 with a week
    // start of 7 gives 3.
    return UserData->AttendData->AttendDays - MinAddendDays() + 1;
}

int UserDataManager::MinAddendDays() const {
    return UserData->AttendData->WeekStart();
}

std::vector<const AttendTableData*> UserDataManager::CurWeekAttendTables() const {
    return UserData->AttendData->CurWeekAttendTables();
}

bool UserDataManager::IsCompleteAttend(const AttendTableData* row) const {
    return row && UserData->AttendData->IsClaimed(*row);
}

bool UserDataManager::IsCanAttend(const AttendTableData* row) const {
    // `AttendDays` is 0 on the first day, hence the offset: a count of 3 opens the rows up to day
    // 4.
    return row && !IsCompleteAttend(row) && UserData->AttendData->AttendDays >= row->Day - 1;
}

bool UserDataManager::IsCanAdsAttend(const AttendTableData* row) const {
    const AttendData& attendance = *UserData->AttendData;
    // Reaches one day further than `IsCanAttend`: a count of 3 also allows day 5.
    return row && attendance.IsAds && !IsCompleteAttend(row) && attendance.AttendDays >= row->Day - 2;
}

// Moves the count on by one day, so that the row an ad was watched for passes `IsCanAttend`, and
// uses up the ad chance. It grants nothing itself; the claim is a separate call.
void UserDataManager::OnAttendADS() {
    ++UserData->AttendData->AttendDays;
    UserData->AttendData->IsAds = false;
}

std::optional<RewardList> UserDataManager::OnRewardAttend(const AttendTableData* row) {
    if (!IsCanAttend(row)) return std::nullopt;

    // The list is built once, then both granted and returned. A second call could draw other
    // random rewards than those the player received.
    const RewardList rewards = GetRewardAttend(*row);
    AddRewardItems(rewards, true);
    UserData->AttendData->AttendRewardTIDs.push_back(row->ID);
    return rewards;
}

// Claims every row of the week's last day together: with last day 7 the count must be at least 6.
// Rows that cannot be claimed are skipped, so the result may be an empty list; `nullopt` means
// that the day has not come.
std::optional<RewardList> UserDataManager::OnRewardAttendLastDay() {
    const int lastDay = UserData->AttendData->WeekDays();
    if (UserData->AttendData->AttendDays < lastDay - 1) return std::nullopt;

    RewardList bundle;
    for (const AttendTableData* row : CurWeekAttendTables()) {
        if (row->Day != lastDay) continue;
        if (const auto rewards = OnRewardAttend(row)) bundle.insert(bundle.end(), rewards->begin(), rewards->end());
    }
    return bundle;
}

// Turns a row into concrete rewards, replacing what the player could not use with currency.
RewardList UserDataManager::GetRewardAttend(const AttendTableData& row) {
    using enum eRewardType;
    RewardList rewards;

    switch (row.RewardType) {
        case GEAR:
        case CASH: AddRewardData(rewards, row.RewardType, row.Amount, row.Value); break;
        case SURVIVOR:
            if (IsSurvivorMaxLevel(row.Value)) {
                // Cards for a survivor at the highest level are paid out as gear.
                AddRewardData(rewards, GEAR, GearForCards(row.Amount));
            } else {
                AddRewardData(rewards, SURVIVOR, row.Amount, row.Value);
            }
            break;
        case COSTUME:
            if (const auto* costume = RowOf<CostumTableData>(row.Value); IsOwnCostume(costume)) {
                // A costume already owned is refunded at its unlock value, in `CASH` if it is
                // unlocked with crystals and in gear otherwise.
                AddRewardData(rewards, costume->UnlockType == eUnlockType::CRYSTAL ? CASH : GEAR, costume->UnlockValue);
            } else {
                AddRewardData(rewards, COSTUME, row.Amount, row.Value);
            }
            break;
        case CLIP_GACHA:
            // With no value given, a fixed gacha supplies the clips. Any other value falls through
            // and is handled like `CLIP`.
            if (row.Value == 0) {
                AddClipsOfGacha(Constant("AttendClipGachaTID"), row.Amount, rewards);
                break;
            }
            [[fallthrough]];
        case CLIP:
            for (int i = 0; i < row.Amount; ++i) {
                AddClip(eClipPartType::ALL, row.Value, rewards, RandomController::SharedStream);
            }
            break;
        case SURVIVOR_GACHA:
            // The candidates are collected once before the draws, so the same survivor can come up
            // several times. With none left to upgrade, the whole amount becomes gear.
            if (const auto candidates = UpgradableSurvivors(); candidates.empty()) {
                AddRewardData(rewards, GEAR, GearForCards(row.Amount));
            } else {
                for (int i = 0; i < row.Amount; ++i) AddSurvivorByItems(PickOne(candidates), rewards);
            }
            break;
        default: AddRewardData(rewards, row.RewardType, row.Amount); break;
    }
    return rewards;
}
