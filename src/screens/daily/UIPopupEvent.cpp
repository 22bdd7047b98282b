/*
 * Lists the event's missions as days, keeps the last one in a cell outside the scroll, and lets
 * the player claim a day, look at its items or pay to move on. Slot numbers double as indices into
 * the controller's mission list, so clicks travel back as numbers and are looked up afresh.
 * ShowDays repaints everything and runs again after each change that the controller accepts. The
 * countdown runs on a timer, while a separate check in OnAfterFrame tells the player once that the
 * event is over.
 */
#include "screens/daily/UIPopupEvent.h"

#include "engine/time/Timers.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "framework/events/ObserverManager.h"
#include "player/Lookup.h"
#include "player/UserDataManager.h"
#include "player/clock/ServerTime.h"
#include "player/record/MissionRecords.h"
#include "player/rules/EventMissionController.h"
#include "screens/daily/DailyCommon.h"
#include "tables/rows/ShopTables.h"
#include "ui/UIManager.h"
#include "ui/widgets/Activate.h"
#include "ui/widgets/RedDotType.h"

namespace {

const RegisterComponent<UIPopupEventSlot_01> UIPopupEventSlotType("UIPopupEventSlot_01");
const RegisterComponent<UIPopupEvent> UIPopupEventType("UIPopupEvent");

void ShowProduct(UISlot_01& cell, int productTID) {
    const auto* product = RowOf<ProductItemTableData>(productTID);
    // An id without a product row hides the cell, so a day may show fewer than two rewards.
    cell.SetActive(product != nullptr);
    if (product) Utility::SetItemByProductTableData(cell, *product);
}

}  // namespace

void UIPopupEventSlot_01::Set(const EventMissionItemData& mission, int lastRewardDay, int days) {
    const EventItemTableData& row = *mission.Table;
    _day->SetText(TableManager::Instance().GetString("EVENT_07", row.Day));
    _title->SetText(TableManager::Instance().GetString(row.Name));
    _value->SetText(fmt::format("({}/{})", FloorToInt(mission.Value), row.Need));
    ShowProduct(*_freeSlot, row.ProductTID_01);
    ShowProduct(*_buySlot, row.ProductTID_02);
    // SlotNum is read at the click, not now, so the cell may be renumbered later. The outer
    // callbacks must be assigned before a click can arrive, which OnSetSlot does ahead of Set.
    _freeSlot->ClickEvent = [this](int) { onClickItemSlot(false, SlotNum); };
    _buySlot->ClickEvent = [this](int) { onClickItemSlot(true, SlotNum); };

    // With days = 3 and lastRewardDay = 2, days 1 and 2 are marked complete, days 1 to 3 are
    // active, day 3 can be claimed if its mission is complete, and day 4 carries the skip offer.
    _buyDay->SetActive(days + 1 == row.Day);
    _complete->SetActive(lastRewardDay >= row.Day);
    _isActive->SetValue(days >= row.Day);
    _isReward->SetValue(days >= row.Day && mission.IsComplete() && lastRewardDay + 1 == row.Day);
}

void UIPopupEventSlot_01::OnButton(std::string_view key) {
    // A key other than "Skip" counts as a click on the slot itself, which is how a day gets
    // claimed.
    key == "Skip" ? onClickAddDay(SlotNum) : OnClick();
}

void UIPopupEventSlot_01::Fields(FieldList& fields) {
    UIBaseSlot::Fields(fields);
    fields("Title", _title);
    fields("Day", _day);
    fields("Value", _value);
    fields("FreeSlot", _freeSlot);
    fields("BuySlot", _buySlot);
    fields("BuyDay", _buyDay);
    fields("Complete", _complete);
    fields("IsReward", _isReward);
    fields("IsActive", _isActive);
}

void UIPopupEvent::RefreshUI(const OpenData& data) {
    UIScreen::RefreshUI(data);
    // Cleared so that the end notice can come up again after a new opening.
    _isDoneEvent = false;
    _eventMissionCtr = UserDataManager::Instance().EventMissionCtr;
    _eventMissionCtr->SetIsTodayShow(false);
    const EventTableData* event = _eventMissionCtr->EventTable();
    _title->SetText(event ? TableManager::Instance().GetString(event->Title) : "");
    ShowDays();
    InvokeRemainTime();
}

void UIPopupEvent::PreDeactive() {
    ObserverManager::Instance().OnEvent<eObserverType::Update_RedDot>(eRedDotType::EVENT);
}

void UIPopupEvent::ShowDays() {
    const auto missions = _eventMissionCtr->Missions();
    const int last = static_cast<int>(missions.size()) - 1;
    // Of 7 missions, slots 0 to 5 go to the scroll and mission 6 to the separate cell. With no
    // missions, last is -1, the cell is hidden and the progress bar is left alone.
    RefreshScroll(last);
    _last->SetActive(last >= 0);
    if (last < 0) return;
    // The cell lives outside the scroll, so it is initialised here, once. Its number is set again
    // on each pass because the mission count may have changed.
    if (!_last->IsInit) _last->Init(last, [this](int idx) { OnClickSlot(idx); });
    _last->SlotNum = last;
    OnSetSlot(*_last, last);
    // The bar runs to the last day's goal but takes its value from the first mission, which
    // presumes that the missions share one running value.
    _prograssBar->SetMaxValue(missions.back()->Table->Need);
    _prograssBar->SetValue(missions.front()->Value);
}

std::shared_ptr<EventMissionItemData> UIPopupEvent::MissionAt(int num) const {
    const auto missions = _eventMissionCtr->Missions();
    // Guards the upper end only; num must not be negative.
    return num < std::ssize(missions) ? missions[num] : nullptr;
}

void UIPopupEvent::OnSetSlot(UIPopupEventSlot_01& slot, int num) {
    slot.onClickItemSlot = [this](bool, int day) { OnClickItemSlot(day); };
    slot.onClickAddDay = [this](int) { OnClickAddDay(); };
    slot.Set(*MissionAt(num), _eventMissionCtr->LastRewardDay(), _eventMissionCtr->Days());
}

void UIPopupEvent::OnClickSlot(int idx) {
    // The list is repainted only if the controller grants the reward. The claim can change the
    // state of the following day too, so all days are redrawn.
    if (const auto mission = MissionAt(idx); mission && _eventMissionCtr->OnReward(mission)) ShowDays();
}

void UIPopupEvent::OnClickItemSlot(int num) {
    // The last day's number lies one past the scroll's slots, so it has to be caught before Slots
    // is indexed.
    const UIPopupEventSlot_01& cell = num == _last->SlotNum ? *_last : *Slots[num];
    if (const auto mission = MissionAt(num)) ShowItemInfo(mission->Table->Info, cell.GetNode());
}

void UIPopupEvent::OnClickAddDay() {
    if (!Utility::IsConnectNetwork(true, false)) return;
    // Nothing is added yet: the day is added in the callback handed to the notice.
    UIManager::Instance().ActiveNoticeByCashValue(TableManager::Instance().GetString("EVENT_10"),
                                                  Constant("Event_Skip_Crystal"),
                                                  Owned(*this, [this] { OnAddDays(); }));
}

void UIPopupEvent::OnAddDays() {
    if (_eventMissionCtr->OnAddDays()) ShowDays();
}

void UIPopupEvent::InvokeRemainTime() {
    // RefreshUI can start this while an earlier timer is pending; without the cancel, two chains
    // would run side by side. The chain ends by itself once IsCan turns false.
    Timers::CancelAll(*this);
    const TimeSpan left = _eventMissionCtr->EndTime() - ServerTime::UtcNow();
    _time->SetText(CountdownText("EVENT_02", left));
    if (_eventMissionCtr->IsCan()) Timers::After(*this, SecondsPart(left), [this] { InvokeRemainTime(); });
}

void UIPopupEvent::OnAfterFrame() {
    // The controller is null until the first refresh, and a closing popup must not raise the
    // notice.
    if (_isDoneEvent || !_eventMissionCtr || IsClosing()) return;
    if (_eventMissionCtr->IsCan() && _eventMissionCtr->EventTable()) return;
    // Set before the notice goes up, since this check would otherwise raise another one on the
    // next frame.
    _isDoneEvent = true;
    const TableManager& tables = TableManager::Instance();
    UIManager::Instance().ActiveNotice(tables.GetString("EVENT_09"), tables.GetString("POPUP_CONFIRM"),
                                       [] { UIManager::Instance().Deactive(eUIType::Event); });
}

void UIPopupEvent::Fields(FieldList& fields) {
    UIScreen::Fields(fields);
    fields("Title", _title);
    fields("Time", _time);
    fields("Last", _last);
    fields("PrograssBar", _prograssBar);
}
