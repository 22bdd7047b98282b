/*
 * Shows the mission pass with a free and a premium reward for each listed level. RefreshUI takes
 * hold of the pass data and builds the list of levels, which must exist before the scroll is
 * filled, because slots and clicks look up their level through it. Claims go to the user data, and
 * ShowClaims then repaints the slots, the balances and the claim-all button. A timer keeps the
 * remaining time current and closes the popup after the end.
 */
#include "screens/daily/UIPopupPass.h"

#include "engine/time/Timers.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "framework/events/ObserverManager.h"
#include "framework/utility/ConvertMoney.h"
#include "player/UserDataManager.h"
#include "player/clock/ServerTime.h"
#include "player/record/MissionRecords.h"
#include "screens/daily/DailyCommon.h"
#include "ui/widgets/UIBtnInfo.h"
#include "ui/widgets/UIReddot.h"

namespace {

const RegisterComponent<UIPopupPass> UIPopupPassType("UIPopupPass");

}  // namespace

void UIPopupPass::RefreshUI(const OpenData& data) {
    UIScreen::RefreshUI(data);
    _missionData = UserDataManager::Instance().MissionPassData();
    // The methods below use the pass data without a null check, so nothing may be filled in when
    // it is absent.
    if (!_missionData || !_missionData->Table) return DeactiveUI(false);

    _items.clear();
    // The rows come from the premium track alone: a level with only a free reward gets no row, and
    // entries below level 1 are skipped.
    for (const auto& [level, item] : _missionData->BuyPassItems) {
        if (level >= 1) _items.push_back(level);
    }
    const TableManager& tables = TableManager::Instance();
    _title->SetText(tables.GetString(_missionData->Table->Name));
    _desc->SetText(tables.GetString(_missionData->Table->Info));
    _slider->SetMaxValue(_missionData->MaxExp());
    _slider->SetValue(_missionData->Exp);
    _lv->SetText(std::to_string(_missionData->Level));
    _exp->SetText(fmt::format("{}/{}", _missionData->Exp, _missionData->MaxExp()));
    ShowClaims();

    // Must be set before the countdown starts, which would otherwise measure against an earlier
    // value.
    _endTime = _missionData->EndTime();
    InvokeRemainTime();
}

void UIPopupPass::PreDeactive() {
    ObserverManager::Instance().OnEvent<eObserverType::Update_RedDot>(eRedDotType::PASS);
}

void UIPopupPass::OnClick(std::string_view key) {
    key == "ClaimAll" ? OnClickAllReward() : UIScreen::OnClick(key);
}

const PassItemTableData* UIPopupPass::ItemAt(bool isFree, int num) const {
    const PassData::Track& track = isFree ? _missionData->FreePassItems : _missionData->BuyPassItems;
    // The row number is turned into a level first. With levels 1, 2 and 5 listed, row 2 means
    // level 5; if the track has nothing there, the result is null and that side has no reward.
    const auto item = track.find(_items[num]);
    return item == track.end() ? nullptr : item->second;
}

void UIPopupPass::OnSetSlot(UIPopupPassGroupSlot& slot, int num) {
    slot.Set([this](bool isFree, int row) { OnClickItemSlot(isFree, row); }, _missionData->Level, _items[num],
             ItemAt(true, num), ItemAt(false, num));
}

void UIPopupPass::OnClickItemSlot(bool isFree, int num) {
    const PassItemTableData* item = ItemAt(isFree, num);
    if (!item) return;
    // A reward that cannot be claimed now shows its description instead, so one tap serves both
    // purposes.
    if (!UserDataManager::Instance().OnGetPassReward(item)) ShowItemInfo(item->Info, Slots[num]->GetNode());
    ShowClaims();
}

void UIPopupPass::OnClickAllReward() {
    // The repaint is skipped when nothing was granted.
    if (UserDataManager::Instance().OnAllGetPassReward()) ShowClaims();
}

void UIPopupPass::ShowClaims() {
    RefreshScroll(static_cast<int>(_items.size()));
    UpdateCost();
    // The button takes its state from the same red dot that announces the pass, so the two agree.
    _btnInfo->SetIsDim(!UIReddot::IsRedDot(eRedDotType::PASS));
}

void UIPopupPass::UpdateCost() {
    const UserDataManager& user = UserDataManager::Instance();
    _ownAdSkip->SetText(ConvertMoney::Format(user.AdSkipCount()));
    _ownCrystal->SetText(ConvertMoney::Format(user.Cash()));
    _ownBossKey->SetText(ConvertMoney::Format(user.BossKeyTotalCount()));
}

void UIPopupPass::InvokeRemainTime() {
    // Drops the pending call, so a second refresh does not leave two timers running.
    Timers::CancelAll(*this);
    // The popup is still shown at the exact end moment and closes at the first check after it.
    if (_endTime < ServerTime::UtcNow()) return DeactiveUI(true);
    _remainTime->SetText(CountdownText("RemainTime", _endTime - ServerTime::UtcNow()));
    Timers::After(*this, 60, [this] { InvokeRemainTime(); });
}

void UIPopupPass::Fields(FieldList& fields) {
    UIScreen::Fields(fields);
    fields("Title", _title);
    fields("Exp", _exp);
    fields("Lv", _lv);
    fields("Desc", _desc);
    fields("RemainTime", _remainTime);
    fields("OwnAdSkip", _ownAdSkip);
    fields("OwnCrystal", _ownCrystal);
    fields("OwnBossKey", _ownBossKey);
    fields("Slider", _slider);
    fields("BtnInfo", _btnInfo);
}
