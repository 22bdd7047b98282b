#pragma once

#include "ui/lists/ItemSlots.h"
#include "ui/lists/UIScroll.h"

class Activate;
class EventMissionController;
class EventMissionItemData;
class Slider;

/// One day of the event: its goal and its two rewards.
class UIPopupEventSlot_01 final : public UIBaseSlot {
public:
    std::function<void(bool isBuy, int slot)> onClickItemSlot;
    std::function<void(int slot)> onClickAddDay;

    /// `days` is the day of the event that the player has reached.
    void Set(const EventMissionItemData& mission, int lastRewardDay, int days);
    void OnButton(std::string_view key) override;
    void Fields(FieldList& fields) override;

private:
    Handle<Label> _title, _day, _value;
    Handle<UISlot_01> _freeSlot, _buySlot;
    Handle<Node> _buyDay, _complete;
    Handle<Activate> _isReward, _isActive;
};

/// The running event: a list of its days with the last one set apart, claimed in order. Both rewards of a day are the
/// player's own, so nothing is for sale here but the skip to the next day.
class UIPopupEvent final : public UIScreen<eUIType::Event, UIMonoScroll<UIPopupEventSlot_01>> {
public:
    void RefreshUI(const OpenData& data) override;
    void PreDeactive() override;
    void OnSetSlot(UIPopupEventSlot_01& slot, int num) override;
    void OnClickSlot(int idx) override;
    void Fields(FieldList& fields) override;

private:
    void OnAfterFrame() override;

    /// Null when the event's record has gone since the list was filled.
    std::shared_ptr<EventMissionItemData> MissionAt(int num) const;
    void ShowDays();
    void OnClickItemSlot(int num);
    void OnClickAddDay();
    void OnAddDays();
    void InvokeRemainTime();

    Handle<Label> _title, _time;
    Handle<UIPopupEventSlot_01> _last;
    Handle<Slider> _prograssBar;

    std::shared_ptr<EventMissionController> _eventMissionCtr;
    bool _isDoneEvent = false;  // the player has been told that it is over
};
