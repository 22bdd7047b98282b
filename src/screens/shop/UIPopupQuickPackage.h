#pragma once

#include "ui/UIMono.h"

class UIShop_PackageSlot;
struct PackageTableData;

/// Offers one package, with arrows to the others of its group. It cannot be closed while the package's cell is being
/// loaded, and closes by itself when that fails.
class UIPopupQuickPackage final : public UIScreen<eUIType::QuickPackage> {
public:
    void RefreshUI(const OpenData& data) override;
    void Release() override;
    bool IsDeactiveABB() override { return _btnClose->IsActive(); }
    void Fields(FieldList& fields) override;

private:
    void SetSlot();
    void OnLoaded(UIShop_PackageSlot* cell);
    void OnArrow(int direction);

    Handle<Node> _btnClose, _slotParent;

    const PackageTableData* _targetTable = nullptr;
    Handle<UIShop_PackageSlot> _slot;
    std::unique_ptr<Object> _load;  // owns the load of the cell, so that a later one discards it
};
