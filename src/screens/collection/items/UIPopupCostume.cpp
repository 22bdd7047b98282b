/*
 * Shows one costume piece with its bonuses and lets the player wear, take off or buy it. The open
 * record supplies the piece and the survivor's group ID, which are kept for later clicks. SetInfos
 * works out from ownership, wearing and unlock type which controls are visible. Clicks leave the
 * decision to UserDataManager, and a success is announced with Update_Costume.
 */
#include "screens/collection/items/UIPopupCostume.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/assets/Resource.h"
#include "framework/events/ObserverManager.h"
#include "framework/utility/ConvertMoney.h"
#include "framework/utility/Utility.h"
#include "player/UserDataManager.h"
#include "screens/collection/CollectionOpenData.h"
#include "screens/collection/survivors/SurvivorView.h"
#include "tables/TableEnums.h"
#include "tables/TableManager.h"
#include "tables/rows/SurvivorTables.h"
#include "ui/widgets/UIBtnInfo.h"

namespace {

const RegisterComponent<UIPopupCostume> UIPopupCostumeType("UIPopupCostume");

}  // namespace

void UIPopupCostume::RefreshUI(const OpenData& data) {
    UIScreen::RefreshUI(data);
    // Data of another type leaves the last piece and survivor in place.
    if (const auto* request = data.As<Costume::Data>()) {
        _targetGroupID = request->TargetGroupID;
        _targetTable = request->Table;
    }
    if (_targetTable) SetInfos();
}

void UIPopupCostume::SetInfos() {
    const UserDataManager& user = UserDataManager::Instance();
    const CostumTableData& row = *_targetTable;
    _title->SetText(TableManager::Instance().GetString(row.Name));
    _desc->SetText(TableManager::Instance().GetString(row.Info));
    _atk->SetText(Utility::GetCostumStat(row.StatType_01, row.StatValue_01));
    _own->SetText(Utility::GetCostumStat(row.StatType_02, row.StatValue_02));
    Resource::SetImage(*_icon, eAtlasType::Costume, row.Icon);
    // Without a wearer the portrait keeps its earlier picture.
    if (const auto* wearer = row.Wearer()) SurvivorView::SetPortrait(*_who, *wearer);

    const bool isOwned = user.IsOwnCostume(&row), isWorn = user.IsEquipCostume(&row);
    // A piece is owned, for sale or locked, and exactly one of these holds. One not owned that
    // unlocks by CRYSTAL is for sale; one not owned with any other unlock type is locked.
    const bool isForSale = !isOwned && row.UnlockType == eUnlockType::CRYSTAL, isLocked = !isOwned && !isForSale;
    _equipBtn->SetActive(isOwned && !isWorn);
    _unEquipBtn->SetActive(isOwned && isWorn);
    _buyBtn->SetActive(isForSale);
    // Price and dimming are set even while the button is hidden, where they have no visible
    // effect. With 100 in cash a price of 100 is still affordable, and 101 dims the button.
    _buyBtn->SetText(ConvertMoney::Format(row.UnlockValue));
    _buyBtn->SetIsDim(user.Cash() < row.UnlockValue);
    _lockObj->SetActive(isLocked);
    if (isLocked) _lock->SetText(user.GetLockText(row.UnlockType, row.UnlockValue));
}

void UIPopupCostume::OnClick(std::string_view key) {
    if (!_targetTable) return;
    UserDataManager& user = UserDataManager::Instance();
    // Both keys make the same call with the same piece. If it is refused, no event is sent and the
    // popup stays open.
    if ((key == "Equip" || key == "UnEquip") && user.EquipCostume(_targetGroupID, _targetTable)) {
        ObserverManager::Instance().OnEvent<eObserverType::Update_Costume>();
        DeactiveUI(true);
    } else if (key == "Buy" && user.BuyCostume(_targetTable)) {
        ObserverManager::Instance().OnEvent<eObserverType::Update_Costume>();
        // The popup stays open after a purchase. Ownership is read afresh, so the buy button gives
        // way to the one for wearing the piece.
        SetInfos();
    }
}

void UIPopupCostume::Fields(FieldList& fields) {
    UIScreen::Fields(fields);
    fields("Title", _title);
    fields("Atk", _atk);
    fields("Own", _own);
    fields("Desc", _desc);
    fields("Lock", _lock);
    fields("Icon", _icon);
    fields("Who", _who);
    fields("EquipBtn", _equipBtn);
    fields("UnEquipBtn", _unEquipBtn);
    fields("BuyBtn", _buyBtn);
    fields("LockObj", _lockObj);
}
