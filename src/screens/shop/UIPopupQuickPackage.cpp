/*
 * Shows a package in a cell whose prefab the package names, and loads another cell only when that
 * prefab changes. RefreshUI and the arrows both choose a row and go on to SetSlot, which leads to
 * OnLoaded: at once for a kept cell, or through a load for a new one. The close button is hidden
 * during the load, and IsDeactiveABB reads its state.
 */
#include "screens/shop/UIPopupQuickPackage.h"

#include "engine/scene/Fields.h"
#include "player/Lookup.h"
#include "player/UserDataManager.h"
#include "player/record/ShopRecords.h"
#include "player/stats/StageInfoData.h"
#include "screens/RewardOpenData.h"
#include "screens/shop/UIShop_PackageSlot.h"
#include "tables/rows/ShopTables.h"

namespace {

const RegisterComponent<UIPopupQuickPackage> UIPopupQuickPackageType("UIPopupQuickPackage");

}  // namespace

void UIPopupQuickPackage::RefreshUI(const OpenData& data) {
    UIScreen::RefreshUI(data);
    if (const auto* offer = data.As<QuickPackage::UIData>()) _targetTable = offer->Table;
    if (!_targetTable) return;
    if (const auto record = UserDataManager::Instance().GetBuyProductData(_targetTable->ID)) record->IsAppear = true;
    SetSlot();
}

void UIPopupQuickPackage::Release() {
    UIScreen::Release();
    // Lets go of a load that is still running, so that its cell does not arrive in a closed popup.
    _load.reset();
    if (!_slot) return;
    _slot->Release();
    // The cell is hidden but kept, so that SetSlot can use it again for a package with the same
    // prefab.
    _slot->SetActive(false);
}

void UIPopupQuickPackage::SetSlot() {
    if (_slot && _slot->PrefabName() == _targetTable->Prefab_Path) return OnLoaded(_slot);
    if (_slot) _slot->GetNode().Destroy();
    _btnClose->SetActive(false);
    _load = std::make_unique<Object>();
    UIShop_PackageSlot::Load(*_load, *_targetTable, *_slotParent, [this](UIShop_PackageSlot* cell) { OnLoaded(cell); });
}

void UIPopupQuickPackage::OnLoaded(UIShop_PackageSlot* cell) {
    if (!cell) return DeactiveUI(true);
    _slot = cell;
    // A kept cell was switched off by Release.
    cell->SetActive(true);
    cell->OnArrow = [this](int, int direction) { OnArrow(direction); };
    cell->Set(*_targetTable, true);
    _btnClose->SetActive(true);
}

void UIPopupQuickPackage::OnArrow(int direction) {
    const UserDataManager& user = UserDataManager::Instance();
    const auto candidates = RowsWhere<PackageTableData>([&](const PackageTableData& row) {
        // The comparison is strict: UnLock_Stage 10 needs a StageClearCount of at least 11.
        return row.UnLock_Stage < user.StageInfo()->StageClearCount() && row.GroupID == _targetTable->GroupID &&
               user.GetBuyProductCount(row.ID) < row.Limits;
    });
    _targetTable = UIShop_PackageSlot::Step(candidates, _targetTable, direction);
    SetSlot();
}

void UIPopupQuickPackage::Fields(FieldList& fields) {
    UIScreen::Fields(fields);
    fields("BtnClose", _btnClose);
    fields("SlotParent", _slotParent);
}
