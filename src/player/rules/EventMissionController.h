#pragma once

#include "player/clock/DateTime.h"
#include "player/record/RecordsFwd.h"
#include "tables/TableEnums.h"

struct EventData;
struct EventTableData;

/// Runs the limited-time event that the remote configuration announces: one mission a day, whose rewards are claimed
/// in the order of the days. A day can be skipped for crystals.
class EventMissionController {
public:
    explicit EventMissionController(UserDatas& userData) { Set(userData); }

    /// Whether the announced event is running now and this version of the game may take part.
    bool IsCan() const;
    /// Whether nothing is announced, which is also what a failed fetch leaves.
    bool IsEmptyEvent() const;
    /// Whether the record belongs to the announced run of the announced event.
    bool IsAnnounced(const EventMissionData& record) const;
    DateTime EndTime() const;
    bool IsUnlock() const;
    /// Whether a day's reward can be claimed.
    bool IsRedDot() const;
    /// Whether the lobby should open the event popup by itself.
    bool IsTodayShow() const;
    void SetIsTodayShow(bool isShow);

    // Empty or 0 while the player has no event record.
    RecordList<EventMissionItemData> Missions() const;
    const EventTableData* EventTable() const;
    int LastRewardDay() const;
    int Days() const;
    int PrograssValue(eMissionType type) const;

    /// Starts, keeps or drops the player's event record, as the announcement asks.
    void Set(UserDatas& userData);
    /// Replaces the event record by a new one, or by none while the event is locked.
    void ResetDatas(UserDatas& userData, const EventData& announced);

    void OnAddValue(eMissionType type, float amount);
    bool OnReward(const std::shared_ptr<EventMissionItemData>& item);
    bool OnAddDays();

private:
    bool IsClaimable(const EventMissionItemData& item) const;

    std::shared_ptr<EventMissionData> _curMissionData;
};
