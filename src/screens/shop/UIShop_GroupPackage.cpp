/*
 * Picks the package rows the shop can offer right now and gives each one a cell. A refresh fills
 * _items through Select, then RefreshScroll hides every cell, reuses those whose template matches
 * and loads the others asynchronously; both ways end in Place. A cell's SlotNum is its index in
 * _items, which is how an arrow click finds the row it has to replace.
 */
#include "screens/shop/UIShop_GroupPackage.h"

#include "engine/scene/Fields.h"
#include "player/Lookup.h"
#include "player/UserDataManager.h"
#include "player/stats/StageInfoData.h"
#include "screens/shop/UIShop_PackageSlot.h"
#include "tables/TableEnums.h"
#include "tables/rows/ShopTables.h"

namespace {

const RegisterComponent<UIShop_GroupPackage> UIShop_GroupPackageType("UIShop_GroupPackage");

bool IsSoldOut(const PackageTableData& row) {
    return UserDataManager::Instance().GetBuyProductCount(row.ID) >= row.Limits;
}

/// What the chain that begins with `head` offers, if anything.
const PackageTableData* OfferOfChain(const PackageTableData& head) {
    const UserDataManager& user = UserDataManager::Instance();
    // The comparison is strict on the player's side: a head with UnLock_Stage 5 stays hidden at a
    // clear count of 5 and shows from 6.
    if (head.UnLock_Stage >= user.StageInfo()->StageClearCount()) return nullptr;
    if (!IsSoldOut(head)) return head.GroupID <= 0 || user.IsCanBuyProductDataByGroup(head.GroupID) ? &head : nullptr;
    // Only the head is checked for stage and group; from here on purchases alone decide. With the
    // first two rows of a chain sold out, the third is offered, and a chain sold out to its end
    // offers nothing.
    const PackageTableData* row = head.NextTable;
    // The count keeps a chain that runs in a circle from hanging the game.
    for (size_t left = AllRows<PackageTableData>().size(); row && IsSoldOut(*row); --left)
        row = left ? row->NextTable : nullptr;
    return row;
}

// One sold-out row is enough to spend the whole group for its once-only rows.
bool IsGroupSpent(const PackageTableData* row) {
    const auto spendsIt = [row](const auto& other) { return other.GroupID == row->GroupID && IsSoldOut(other); };
    return row->IsOnceBuy && row->AppearType == eAppearPackageType::GROUP_SHOP && FirstRow<PackageTableData>(spendsIt);
}

}  // namespace

void UIShop_GroupPackage::RefreshUI(const OpenData& data) {
    UIBase::RefreshUI(data);
    Select();
    RefreshScroll();
}

void UIShop_GroupPackage::Release() {
    UIBase::Release();
    _loads.reset();
    for (UIShop_PackageSlot* cell : _slots) cell->Release();
}

void UIShop_GroupPackage::Select() {
    _items.clear();
    for (const PackageTableData* row : AllRows<PackageTableData>()) {
        // Rows with a predecessor are skipped here, since OfferOfChain reaches them from their
        // head.
        if (row->AppearType == eAppearPackageType::SHOP && !row->PrevTable) {
            if (const PackageTableData* offer = OfferOfChain(*row)) _items.push_back(offer);
        } else if (row->AppearType == eAppearPackageType::GROUP_SHOP) {
            const bool isOffered = UserDataManager::Instance().GetBuyProductData(row->ID) && !IsSoldOut(*row);
            // A group gets one cell, for its first offered row in table order; the arrows lead to
            // the others.
            if (isOffered && std::ranges::count(_items, row->GroupID, &PackageTableData::GroupID) == 0)
                _items.push_back(row);
        }
    }
    std::ranges::stable_sort(_items, {}, &PackageTableData::Slot);
    std::erase_if(_items, IsGroupSpent);
}

void UIShop_GroupPackage::RefreshScroll() {
    _group->SetActive(!_items.empty());
    // Replaces the owner before any new load starts. A pending load holds an index into the former
    // _items and would fill the wrong place.
    _loads = std::make_unique<Object>();
    for (UIShop_PackageSlot* cell : _slots) {
        cell->Release();
        // Inactive also means free for the search below. Place activates the cell, so no two rows
        // take the same one.
        cell->SetActive(false);
    }
    for (int num = 0; num < std::ssize(_items); ++num) {
        const auto isFree = [&](UIShop_PackageSlot* cell) {
            return !cell->Active() && cell->PrefabName() == _items[num]->Prefab_Path;
        };
        if (const auto cell = std::ranges::find_if(_slots, isFree); cell != _slots.end()) {
            Place(**cell, num);
            continue;
        }
        UIShop_PackageSlot::Load(*_loads, *_items[num], *_group, [this, num](UIShop_PackageSlot* cell) {
            if (cell) Place(*_slots.emplace_back(cell), num);
        });
    }
}

void UIShop_GroupPackage::Place(UIShop_PackageSlot& cell, int num) {
    const PackageTableData& row = *_items[num];
    cell.SetActive(true);
    cell.SlotNum = num;
    // A reused cell may still hold the listener of a grouped row.
    cell.OnArrow = nullptr;
    if (row.GroupID > 0) cell.OnArrow = [this](int at, int direction) { OnClickArrow(at, direction); };
    cell.Set(row, row.AppearType == eAppearPackageType::GROUP_SHOP);
    // Cells arrive in any order.
    std::ranges::stable_sort(_slots, {}, [](UIShop_PackageSlot* slot) { return slot->SlotNum; });
    // Moving each to the end in turn leaves the nodes in SlotNum order: if cell 2 arrives before 0
    // and 1, they still end as 0, 1, 2.
    for (UIShop_PackageSlot* slot : _slots) slot->GetNode().MoveToLast();
}

void UIShop_GroupPackage::OnClickArrow(int num, int direction) {
    // Changes the one entry without calling Select, which would bring back the group's first row.
    // The new row may name another template, hence the full RefreshScroll.
    _items[num] = UIShop_PackageSlot::Step(UIShop_PackageSlot::Candidates(*_items[num]), _items[num], direction);
    RefreshScroll();
}

void UIShop_GroupPackage::Fields(FieldList& fields) {
    UIBase::Fields(fields);
    fields("Group", _group);
}
