/*
 * Draws one mission and keeps it current: `Set` makes the first full draw and then subscribes the
 * same `UpdateMission` to the mission event. A claim that succeeds reads the current mission from
 * the player's data again, so the widget then shows whatever has taken its place, or hides.
 */
#include "screens/lobby/UIMission.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Label.h"
#include "framework/events/ObserverManager.h"
#include "framework/utility/ConvertMoney.h"
#include "player/UserDataManager.h"
#include "player/record/MissionRecords.h"
#include "tables/TableManager.h"

namespace {

const RegisterComponent<UIMission> UIMissionType("UIMission");

}  // namespace

void UIMission::Set(const std::shared_ptr<MissionData>& curMission) {
    UpdateMission(false, curMission);
    ObserverManager::Instance().AddListener<eObserverType::Update_Mission>(this, &UIMission::UpdateMission);
}

void UIMission::UpdateMission(bool isValueUpdate, const std::shared_ptr<MissionData>& missionData) {
    _missionObj->SetActive(missionData != nullptr);
    if (!missionData) return;

    const MissionTableData& row = *missionData->Table;
    // These texts belong to the mission and not to its progress. A different mission must
    // therefore arrive with `isValueUpdate` false, or the name and reward of the previous one
    // would stay on screen.
    if (!isValueUpdate) {
        const TableManager& tables = TableManager::Instance();
        _clearCount->SetText(tables.GetString("MISSION_01", missionData->Num, tables.GetValueInt("DailyMissionCount")));
        _name->SetText(tables.GetString(row.Info));
        _rewardValue->SetText(ConvertMoney::Format(row.Reward));
    }
    // Written on a value update as well, since that change may be the one that completes the
    // mission.
    _complete->SetActive(missionData->IsComplete());
    _processValue->SetText(
        fmt::format("({}/{})", ConvertMoney::Format(missionData->Value), ConvertMoney::Format(row.Need)));
}

void UIMission::ResetTexts() {
    UpdateMission(false, UserDataManager::Instance().CurMissionData());
}

void UIMission::Release() {
    if (!ObserverManager::IsLoad()) return;
    ObserverManager::Instance().RemoveListener<eObserverType::Update_Mission>(this, &UIMission::UpdateMission);
}

void UIMission::OnClick() {
    // The player's data decides whether the claim holds; on false the widget is left as it was.
    if (UserDataManager::Instance().OnCompleteMission(_rewardCashTf->Position(), _endCashTf->Position())) ResetTexts();
}

void UIMission::Fields(FieldList& fields) {
    fields("ClearCount", _clearCount);
    fields("Name", _name);
    fields("ProcessValue", _processValue);
    fields("RewardValue", _rewardValue);
    fields("EndCashTf", _endCashTf);
    fields("RewardCashTf", _rewardCashTf);
    fields("Complete", _complete);
    fields("MissionObj", _missionObj);
}
