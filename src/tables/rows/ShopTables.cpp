/*
 * Link steps that give each kind of offer its product items, collected by group ID, and chain
 * packages to their successors.
 */
#include "tables/rows/ShopTables.h"

#include "tables/TableManager.h"

namespace {

std::vector<const ProductItemTableData*> ItemsOfGroup(int group) {
    return TableManager::Instance().GetSearchListcsTable<ProductItemTableData>(
        [group](const ProductItemTableData& item) { return item.Group_ID == group; });
}

}  // namespace

void CurrencyTableData::LoadData() {
    Items = ItemsOfGroup(Item_Group_ID);
}

void PackageTableData::LoadData() {
    NextTable = TableManager::Instance().GetTable<PackageTableData>(Next_ID);
    if (NextTable) NextTable->PrevTable = this;
    // A popup package's Item_Group_ID numbers a PopupPackageTable group, so searching
    // ProductItemTable with it could match unrelated items.
    if (AppearType == eAppearPackageType::SHOP || AppearType == eAppearPackageType::GROUP_SHOP) {
        Items = ItemsOfGroup(Item_Group_ID);
    }
}

void PopupPackageTableData::LoadData() {
    Items = ItemsOfGroup(Item_Group_ID);
}
