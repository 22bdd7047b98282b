/*
 * Decides whether the announced event is open, keeps the player's record of it in step, counts
 * mission progress and hands out rewards. The announcement comes from the fetched configuration,
 * while progress lives in the EventMission record of UserDatas, which _curMissionData shares. Set
 * brings the two together and has to run before missions can be found. OnAddValue then raises the
 * items, and OnReward pays them day by day, moving RewardDay forward. Without a current record the
 * missions are empty and the day counts are zero.
 */
#include "player/rules/EventMissionController.h"

#include <stdexcept>

#include "framework/core/Core.h"
#include "framework/utility/Utility.h"
#include "platform/PreferenceStore.h"
#include "player/Lookup.h"
#include "player/UserDataManager.h"
#include "player/clock/ServerTime.h"
#include "player/links/ScreenLink.h"
#include "player/record/Records.h"
#include "services/MyAnalytics.h"

namespace {

constexpr std::string_view TodayShowKey = "EventTodayShow";

/// Empty until a remote configuration that announces one has been fetched.
const EventData& AnnouncedEvent() {
    return Core::Instance().Analytics->EventData;
}

/// A version that cannot be read is never reached.
bool HasVersion(std::string_view minVersion) {
    try {
        // An empty version counts as not reached, so an event announced without one does not open.
        return !minVersion.empty() && Utility::CompareNewVersions(minVersion) >= 0;
    } catch (const std::invalid_argument&) {
        return false;
    }
}

}  // namespace

bool EventMissionController::IsCan() const {
    const EventData& announced = AnnouncedEvent();
    const auto start = announced.DataStarteDate();
    const DateTime now = ServerTime::UtcNow();
    // The start is tested for presence before it is read. The start belongs to the window and the
    // end does not: seven days from midnight on the 1st end as the 8th begins.
    return announced.TID > 0 && start && *start <= now && now < EndTime() && HasVersion(announced.MinVersion);
}

bool EventMissionController::IsEmptyEvent() const {
    return AnnouncedEvent().IsEmpty();
}

bool EventMissionController::IsAnnounced(const EventMissionData& record) const {
    const EventData& announced = AnnouncedEvent();
    // An event can be announced again under the same TID with a later start, and a record from the
    // earlier run then no longer matches.
    return record.TID() == announced.TID && FromTicks(record.StartDate) >= announced.DataStarteDate();
}

DateTime EventMissionController::EndTime() const {
    constexpr int MaxDays = 36500;  // keeps any announced length within the calendar
    const EventData& announced = AnnouncedEvent();
    // Without a start date the end falls near the beginning of the calendar, long past.
    return announced.DataStarteDate().value_or(MinDateTime) + std::chrono::days(std::clamp(announced.Days, 0, MaxDays));
}

bool EventMissionController::IsUnlock() const {
    return EventTable() && Utility::Unlock(EventTable()->UnlockTID);
}

bool EventMissionController::IsRedDot() const {
    return IsCan() && std::ranges::any_of(Missions(), [this](const auto& item) { return IsClaimable(*item); });
}

bool EventMissionController::IsClaimable(const EventMissionItemData& item) const {
    // Days are claimed in order. With RewardDay at 2, an item of day 3 can be claimed once Days
    // reaches 3, and one of day 4 has to wait for that claim.
    return item.IsComplete() && item.Table->Day - 1 == LastRewardDay() && item.Table->Day <= Days();
}

bool EventMissionController::IsTodayShow() const {
    return IsCan() && _curMissionData && PreferenceStore::Get().GetInt(TodayShowKey) != 0;
}

void EventMissionController::SetIsTodayShow(bool isShow) {
    PreferenceStore::Get().SetInt(TodayShowKey, isShow);
}

RecordList<EventMissionItemData> EventMissionController::Missions() const {
    if (!_curMissionData) return {};
    RecordList<EventMissionItemData> items = _curMissionData->MissionDatas;
    // Items without a table row are dropped, which is why callers read item->Table unchecked. The
    // items are shared with the record, so OnAddValue changes the stored progress through this
    // list.
    std::erase_if(items, [](const auto& item) { return !item->Table; });
    return items;
}

const EventTableData* EventMissionController::EventTable() const {
    return _curMissionData ? _curMissionData->Table : nullptr;
}

int EventMissionController::LastRewardDay() const {
    return _curMissionData ? _curMissionData->RewardDay : 0;
}

int EventMissionController::Days() const {
    return _curMissionData ? _curMissionData->Day() : 0;
}

int EventMissionController::PrograssValue(eMissionType type) const {
    const auto first = FirstRecord(Missions(), [type](const auto& item) { return item.Table->Type == type; });
    return first ? FloorToInt(first->Value) : 0;
}

void EventMissionController::Set(UserDatas& userData) {
    if (IsCan()) {
        const auto& record = userData.EventMission;
        // A record that matches the announcement is kept with its progress; a new one is started
        // just when there is none or it belongs to another run.
        if (!record || !IsAnnounced(*record)) ResetDatas(userData, AnnouncedEvent());
    } else if (!IsEmptyEvent() && Utility::IsConnectNetwork(false)) {
        userData.EventMission = nullptr;
    }

    // IsRedDot reads _curMissionData, so it is consulted only when that is already the user's
    // record.
    if (_curMissionData == userData.EventMission && IsRedDot()) SetIsTodayShow(true);
    _curMissionData = userData.EventMission;
}

void EventMissionController::ResetDatas(UserDatas& userData, const EventData& announced) {
    // Cleared first, so an unknown or still locked event leaves no record. Set finds none on its
    // next call and tries again, which starts the event once it is unlocked.
    userData.EventMission = nullptr;
    const auto* row = RowOf<EventTableData>(announced.TID);
    if (row && Utility::Unlock(row->UnlockTID)) userData.SetEventMission(announced);
    _curMissionData = userData.EventMission;
}

void EventMissionController::OnAddValue(eMissionType type, float amount) {
    // Progress made outside the event's window is not counted.
    if (!_curMissionData || !IsCan()) return;
    for (const auto& item : Missions()) {
        if (item->Table->Type == type) item->Value += amount;
    }
}

bool EventMissionController::OnReward(const std::shared_ptr<EventMissionItemData>& item) {
    // Items are compared by address, so a null one or one from a replaced record is refused before
    // IsClaimable reads it.
    if (!Utility::IsConnectNetwork(true) || !Contains(Missions(), item) || !IsClaimable(*item)) return false;

    const ProductItemTableData* products[] = {RowOf<ProductItemTableData>(item->Table->ProductTID_01),
                                              RowOf<ProductItemTableData>(item->Table->ProductTID_02)};
    RewardList rewards;
    UserDataManager::Instance().OnAddProductItems(rewards, products);
    // Moving RewardDay to this day makes IsClaimable refuse the same item from now on.
    _curMissionData->RewardDay = item->Table->Day;
    ScreenLink::OpenReward(eResultType::REWARD, rewards);
    return true;
}

bool EventMissionController::OnAddDays() {
    if (!Utility::IsConnectNetwork(true) || !_curMissionData || !IsCan()) return false;
    // Paying is the last check, so a refusal for another reason costs no crystals.
    if (!UserDataManager::Instance().TryPay(eCostType::CRYSTAL, Constant("Event_Skip_Crystal"))) return false;
    ++_curMissionData->AddDays;
    return true;
}
