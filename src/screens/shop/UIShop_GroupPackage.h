#pragma once

#include "player/record/ShopRecords.h"
#include "screens/shop/UIShop.h"
#include "ui/UIBase.h"

class UIShop_PackageSlot;
struct PackageTableData;

/// The shop's packages. Unlike other lists it has no one cell to clone: each row's is loaded from its own template.
class UIShop_GroupPackage final : public UIBase, public IShopParts {
public:
    eShopType ShopType() const override { return eShopType::PACKAGE; }
    void RefreshUI(const OpenData& data) override;
    void Release() override;
    void Fields(FieldList& fields) override;

private:
    void Select();
    void RefreshScroll();
    void Place(UIShop_PackageSlot& cell, int num);
    void OnClickArrow(int num, int direction);

    Handle<Node> _group;  // the cells' parent

    std::vector<const PackageTableData*> _items;
    std::vector<Handle<UIShop_PackageSlot>> _slots;  // every cell made so far, shown or not
    std::unique_ptr<Object> _loads;  // owns the loads of the last refresh, so that a new one discards them
};
