/*
 * Decides from the unlock table and the player's record whether a content is open, covered or
 * hidden, and whether the event button shows. Both components settle their nodes in `OnEnable` and
 * leave them as the template has them when there is no player record. `UIUnlock` does not look
 * again until it is next enabled, while `UIBtnEvent` also follows the `ActiveEvent` message until
 * it is disabled. A tap on the lock cover looks the row up again to choose its message.
 */
#include "ui/widgets/ContentGates.h"

#include "engine/scene/Fields.h"
#include "framework/events/ObserverManager.h"
#include "framework/utility/Utility.h"
#include "player/UserDataManager.h"
#include "player/record/BattlePlayData.h"
#include "player/rules/EventMissionController.h"
#include "player/stats/BossStageInfoData.h"
#include "player/stats/StageInfoData.h"
#include "tables/TableManager.h"
#include "tables/rows/GuideTables.h"
#include "ui/UIManager.h"
#include "ui/widgets/UIButton.h"

namespace {

const RegisterComponent<UIUnlock> UIUnlockType("UIUnlock");
const RegisterComponent<UIBtnEvent> UIBtnEventType("UIBtnEvent");

}  // namespace

bool HasPlayerRecord() {
    // The order matters: the instance is asked for only once it is known to be loaded.
    return UserDataManager::IsLoad() && UserDataManager::Instance().UserData;
}

const UnlockTableData* FindUnlockRow(eContentType content) {
    return TableManager::Instance().GetSearchTable<UnlockTableData>(
        [&](const UnlockTableData& row) { return row.ContentType == content; });
}

void UIUnlock::OnCreate() {
    if (!_lockObj) return;
    for (UIButton* button : _lockObj->AllBelow<UIButton>()) {
        // The cover's click is handled here alone, so the screen's button listener must not
        // receive it too.
        button->Reports = false;
        button->clicked.Add(*this, [this] { OnClick(); });
    }
}

void UIUnlock::OnEnable() {
    if (!HasPlayerRecord()) return;
    const UnlockTableData* row = FindUnlockRow(_contentType);
    // A missing row makes `isOpen` true. That is why the two lines below may read `row` without a
    // check: they reach it only when `isOpen` is false.
    const bool isOpen = !row || (Utility::Unlock(row) && (!_isADS || UserDataManager::Instance().IsADS()));
    if (_lockObj) _lockObj->SetActive(!isOpen && row->UnlockType == eContentsUnlockType::LOCK);
    // A closed content of the LOCK type stays visible under its cover; only the HIDE type takes it
    // away.
    if (_hideObj) _hideObj->SetActive(isOpen || row->UnlockType != eContentsUnlockType::HIDE);
}

void UIUnlock::OnClick() const {
    const UnlockTableData* row = FindUnlockRow(_contentType);
    if (!row || row->UnlockType != eContentsUnlockType::LOCK) return;

    const UserDataManager& user = UserDataManager::Instance();
    const TableManager& tables = TableManager::Instance();
    UIManager& ui = UIManager::Instance();
    // Only the first unmet need is told, in the order barrack, stage, boss. A player who lacks
    // both the barrack and the stage sees just MESSAGE_10. A need of 0 for the barrack or the
    // stage is skipped.
    if (row->NeedBarrack > 0 && user.PlayData()->LastBarrackNumber < row->NeedBarrack) {
        ui.ShowSystemMessage(tables.GetString("MESSAGE_10", row->NeedStage, row->NeedBarrack));
    } else if (row->NeedStage > 0 && user.StageInfo()->StageClearCount() < row->NeedStage) {
        ui.ShowSystemMessage(tables.GetString("MESSAGE_08", row->NeedStage - 1));
    } else if (user.BossStageInfo()->Diffculty() < row->NeedBoss) {
        ui.ShowSystemMessage(tables.GetString("MESSAGE_09", row->NeedBoss - 1));
    }
}

void UIUnlock::Fields(FieldList& fields) {
    fields.Optional("LockObj", _lockObj);
    fields.Optional("HideObj", _hideObj);
    fields.Required("ContentType", _contentType);
    fields("IsADS", _isADS);
}

void UIBtnEvent::OnEnable() {
    if (!HasPlayerRecord()) return;
    // The state is read at once because changes announced while this was disabled were not heard.
    Refresh();
    ObserverManager::Instance().AddListener<eObserverType::ActiveEvent>(this, &UIBtnEvent::Refresh);
}

void UIBtnEvent::OnDisable() {
    // The event bus may already be gone when the game shuts down.
    if (!ObserverManager::IsLoad()) return;
    ObserverManager::Instance().RemoveListener<eObserverType::ActiveEvent>(this, &UIBtnEvent::Refresh);
}

void UIBtnEvent::Refresh() {
    // The button has to be a node other than this component's own: hiding that one would disable
    // the component, and the listener that could show it again would be removed.
    _btnEvent->SetActive(UserDataManager::Instance().EventMissionCtr->IsCan());
}

void UIBtnEvent::Fields(FieldList& fields) {
    fields("BtnEvent", _btnEvent);
}
