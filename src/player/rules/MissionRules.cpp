// The daily missions, and the pass that claiming them advances.

#include "framework/events/ObserverManager.h"
#include "framework/utility/Utility.h"
#include "player/Lookup.h"
#include "player/UserDataManager.h"
#include "player/links/ScreenLink.h"
#include "player/record/MissionRecords.h"
#include "player/record/UserDatas.h"
#include "player/rules/EventMissionController.h"
#include "ui/widgets/RedDotType.h"

namespace {

constexpr int MissionRewardParticles = 10;

}  // namespace

// The front of the list is the mission being played. Claiming erases it, which makes the next
// entry current; null means that none are left.
std::shared_ptr<MissionData> UserDataManager::CurMissionData() const {
    return UserData->MissionDatas.empty() ? nullptr : UserData->MissionDatas.front();
}

// The event missions receive the value first, whatever the daily mission asks for. The daily
// mission advances only if its type matches.
void UserDataManager::UpdateMission(eMissionType type, float value) {
    EventMissionCtr->OnAddValue(type, value);

    const auto mission = CurMissionData();
    if (!mission || mission->Table->Type != type) return;
    // Progress stops at the need: with 8 of 10 done, adding 5 gives 10.
    mission->Value = std::min<float>(mission->Value + value, mission->Table->Need);
    ObserverManager::Instance().OnEvent<eObserverType::Update_Mission>(false, mission);
}

bool UserDataManager::OnCompleteMission(Vec2 start, Vec2 end) {
    // This copy of the pointer keeps the mission alive after it is erased from the list below.
    const auto mission = CurMissionData();
    if (!mission) return false;
    if (!mission->IsComplete()) {
        ScreenLink::ShowToast("MISSION_02");
        return false;
    }

    StartUI_AddGetCostValue(eCostType::CRYSTAL, start, end, mission->Table->Reward, MissionRewardParticles);
    std::erase(UserData->MissionDatas, mission);

    // Without a pass the mission is still claimed, but no experience is kept for later.
    if (const auto& pass = MissionPassData()) {
        pass->Exp += Constant("ClearMissionPassExp");
        if (pass->Exp >= pass->MaxExp()) {
            ++pass->Level;
            pass->Exp -= pass->MaxExp();
            ScreenLink::RecheckRedDot(eRedDotType::PASS);
        }
    }
    return true;
}

// Null until the pass is unlocked, which ClearStage does after a win, so callers have to check it.
const std::shared_ptr<PassData>& UserDataManager::MissionPassData() const {
    return UserData->MissionPassData;
}

int UserDataManager::MissionPassLevel() const {
    return MissionPassData() ? MissionPassData()->Level : 0;
}

// Both tracks record their claims in the same list of IDs, so one lookup serves free and bought
// items.
bool UserDataManager::IsGetPassItem(const PassItemTableData* item) const {
    return item && MissionPassData() && Contains(MissionPassData()->GetTIDs, item->ID);
}

bool UserDataManager::OnGetPassReward(const PassItemTableData* item) {
    // A missing pass counts as level 0. The connection is checked only after these tests, so a
    // claim that is refused anyway never gets that far.
    if (!item || !MissionPassData() || MissionPassLevel() < item->Level || IsGetPassItem(item)) return false;
    if (!Utility::IsConnectNetwork(true)) return false;

    RewardList rewards;
    GrantPassItem(*item, rewards);
    ScreenLink::OpenReward(eResultType::REWARD, rewards);
    return true;
}

bool UserDataManager::OnAllGetPassReward() {
    const auto pass = MissionPassData();
    if (!pass) return false;

    RewardList rewards;
    // The level may run past the last one that has rewards: at level 12 with MaxLv 10, levels 1 to
    // 10 are searched. All lower levels are visited again each time, which picks up rewards
    // skipped earlier.
    for (int level = 1; level <= std::min(pass->Level, pass->MaxLv); ++level) {
        for (const PassData::Track* track : {&pass->FreePassItems, &pass->BuyPassItems}) {
            const auto item = track->find(level);
            // A track need not have an item at every level.
            if (item == track->end() || IsGetPassItem(item->second)) continue;
            if (!Utility::IsConnectNetwork(true)) return false;
            GrantPassItem(*item->second, rewards);
        }
    }
    if (rewards.empty()) return false;

    ScreenLink::OpenReward(eResultType::REWARD, rewards);
    return true;
}

// Granting and recording the ID belong together, because the ID is what makes IsGetPassItem refuse
// a second claim. The braces wrap the single item pointer as a span of length one.
void UserDataManager::GrantPassItem(const PassItemTableData& item, RewardList& rewards) {
    OnAddProductItems(rewards, {&item.Item, 1});
    MissionPassData()->GetTIDs.push_back(item.ID);
}
