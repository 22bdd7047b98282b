/*
 * Turns elapsed server time into a stored list of rewards and pays that list out on request. Set
 * compares the whole hours since the start tick with the hours already banked, draws items for the
 * difference and, once the bank is full, raises the preference flag that asks the lobby for the
 * popup. OnReward resets hours and start tick before SetRewards pays the bank, while OnAds pays
 * freshly drawn items and leaves the bank alone. Gold ranges are worked out from the player's
 * stage and boss progress at the moment of drawing.
 */
#include "player/rules/PatrolController.h"

#include "framework/utility/Utility.h"
#include "platform/PreferenceStore.h"
#include "player/Lookup.h"
#include "player/UserDataManager.h"
#include "player/clock/RandomController.h"
#include "player/clock/ServerTime.h"
#include "player/links/BattleLink.h"
#include "player/links/ScreenLink.h"
#include "player/record/Records.h"
#include "tables/rows/GuideTables.h"

namespace {

constexpr std::string_view TodayShowKey = "PatrolTodayShow";

}  // namespace

// Shares the record with the player's data instead of copying it. Set may draw items at once for
// the hours that passed, so UserDataManager needs its random controller and its stage and boss
// records ready before this runs.
PatrolController::PatrolController(UserDatas& userData) : _patrolData(userData.PatrolData) {
    Set();
}

bool PatrolController::IsUnLock() const {
    return Utility::Unlock(
        FirstRow<UnlockTableData>([](const UnlockTableData& row) { return row.ContentType == eContentType::PATROL; }));
}

bool PatrolController::IsCan() const {
    return IsUnLock() && ServerTime::IsConnectTime();
}

bool PatrolController::IsTodayShow() const {
    return IsCan() && PreferenceStore::Get().GetInt(TodayShowKey) != 0;
}

void PatrolController::SetIsTodayShow(bool isShow) {
    PreferenceStore::Get().SetInt(TodayShowKey, isShow);
}

int PatrolController::StageMinGold() const {
    return Constant("Patrol_Stage_Gold_Min");
}

int PatrolController::StageMaxGold() const {
    return Constant("Patrol_Stage_Gold_Max");
}

int PatrolController::BossMinGold() const {
    return Constant("Patrol_Boss_Gold_Min");
}

int PatrolController::BossMaxGolld() const {
    return Constant("Patrol_Boss_Gold_Max");
}

int PatrolController::StageP() const {
    return Constant("Patrol_Stage_P");
}

int PatrolController::MinCrystal() const {
    return Constant("Patrol_Crystal_Min");
}

int PatrolController::MaxCrystal() const {
    return Constant("Patrol_Crystal_Max");
}

int PatrolController::MaxTime() const {
    return Constant("Patrol_Max_Time");
}

int PatrolController::MaxAds() const {
    return Constant("Patrol_Limite");
}

int PatrolController::MaxStageGold() const {
    return Constant("Patrol_MaxStageGold");
}

int PatrolController::MaxBossGold() const {
    return Constant("Patrol_MaxBossGold");
}

int PatrolController::StageGold(int base) const {
    const int stagesCleared = UserDataManager::Instance().StageInfo()->RealStageClearCount - 1;
    // A StageP of 0 switches the stage bonus off and avoids a division by zero. With base 10,
    // StageP 5 and RealStageClearCount 13, 12 / 5 gives 2, so the result is 12 unless the cap is
    // lower.
    return std::min(base + (StageP() == 0 ? 0 : stagesCleared / StageP()), MaxStageGold());
}

int PatrolController::BossGold(int base) const {
    const int bossesBeaten = UserDataManager::Instance().BossStageInfo()->RealDiffculty - 1;
    return std::min(base + bossesBeaten, MaxBossGold());
}

DateTime PatrolController::RemainFullTime() const {
    // Before the first patrol has started, the full time is counted from now.
    return (_patrolData->Ticks > 0 ? StartTime() : ServerTime::UtcNow()) + std::chrono::hours(MaxTime());
}

void PatrolController::Set() {
    // Also keeps an unsynchronised clock from being written as the start.
    if (!IsCan()) return;
    if (_patrolData->Ticks <= 0) _patrolData->Ticks = ToTicks(ServerTime::UtcNow());

    // Rounds down to whole hours, so 3 hours 59 minutes counts as 3.
    const auto elapsed = std::chrono::floor<std::chrono::hours>(ServerTime::UtcNow() - StartTime());
    const int dueHours = std::min(static_cast<int>(elapsed.count()), MaxTime());
    const int bankedHours = std::max(_patrolData->GetHours, 0);
    // Only the difference is drawn: with a cap of 8, 10 hours elapsed and 5 banked, three more
    // hours are added and GetHours becomes 8. Repeated calls within the same hour add nothing, and
    // neither does a clock that went back.
    if (dueHours > bankedHours) {
        std::ranges::copy(AddItems(dueHours - bankedHours), std::back_inserter(_patrolData->Items));
        _patrolData->GetHours = dueHours;
    }
    if (IsFull()) SetIsTodayShow(true);
}

std::vector<PatrolItemData> PatrolController::AddItems(int hours) const {
    RandomController& random = *UserDataManager::Instance().RndCtr;
    std::vector<PatrolItemData> items;
    for (int hour = 0; hour < hours; ++hour) {
        const int gold = random.Range(TotalMinGold(), TotalMaxGold() + 1, RandomController::PatrolGoldStream);
        const int crystals = random.Range(MinCrystal(), MaxCrystal() + 1, RandomController::PatrolCrystalStream);
        items.emplace_back(eRewardType::GOLD, gold);
        // An hour that draws no crystals adds two items instead of three.
        if (crystals > 0) items.emplace_back(eRewardType::CASH, crystals);
        items.emplace_back(eRewardType::CLIP_STAGE, GetClipCount());
    }
    return items;
}

void PatrolController::SetRewards(std::vector<PatrolItemData>& items) {
    UserDataManager& player = UserDataManager::Instance();
    RewardList rewards;
    // The list is emptied before the first grant, so nothing that runs during the payout finds the
    // same items still waiting.
    for (const PatrolItemData& item : std::exchange(items, {})) {
        switch (item.Type()) {
            case eRewardType::CASH: player.GrantCurrency(eCostType::CRYSTAL, item.Value, rewards); break;
            case eRewardType::GOLD:
                // Gold goes through the battle link, so its entry in the reward list is added
                // separately.
                BattleLink::AddOwnGold(item.Value);
                UserDataManager::AddRewardData(rewards, eRewardType::GOLD, item.Value);
                break;
            case eRewardType::CLIP_STAGE:
                player.AddGachaClips(eClipPartType::ALL, item.Value, player.StageInfo()->Rates(), rewards,
                                     RandomController::SharedStream);
                break;
            default: Log::Error("A patrol cannot pay {}", EnumName(item.Type())); break;
        }
    }
    ScreenLink::OpenReward(eResultType::REWARD, rewards);
}

bool PatrolController::OnReward() {
    if (!IsCan() || Items().empty()) return false;
    _patrolData->GetHours = 0;
    // The new patrol starts now, and the unfinished hour is lost: collecting after 3 hours 50
    // minutes pays 3 hours and drops the 50 minutes.
    _patrolData->Ticks = ToTicks(ServerTime::UtcNow());
    SetRewards(_patrolData->Items);
    return true;
}

void PatrolController::OnAds() {
    ++_patrolData->AdsCount;
    // A full patrol's worth of hours, drawn into a local list. SetRewards empties the list it is
    // given, so the bank and its hours stay as they were.
    std::vector<PatrolItemData> batch = AddItems(MaxTime());
    SetRewards(batch);
}
