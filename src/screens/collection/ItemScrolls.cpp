/*
 * Builds the lists of guns, worn clips, costume pieces and spare clips. Refreshing or sorting
 * first rebuilds the items a list shows and then calls RefreshScroll with their number; drawing
 * and tapping a cell later use its number as an index into those same items. The cells read the
 * new mark before it is cleared, so an item shows its dot once and loses it on the next drawing. A
 * tap hands the item to its popup in an open record.
 */
#include "screens/collection/ItemScrolls.h"

#include "engine/widgets/Label.h"
#include "framework/assets/Resource.h"
#include "player/UserDataManager.h"
#include "player/stats/ClipData.h"
#include "player/stats/PlayerUnitInfo.h"
#include "player/stats/UserGunData.h"
#include "screens/collection/CollectionOpenData.h"
#include "tables/TableManager.h"
#include "ui/UIManager.h"
#include "ui/widgets/Activate.h"
#include "ui/widgets/UIReddot.h"

namespace {

const RegisterComponent<GunScroll> GunScrollType("GunScroll");
const RegisterComponent<EquipClipScroll> EquipClipScrollType("EquipClipScroll");
const RegisterComponent<CostumScroll> CostumScrollType("CostumScroll");
const RegisterComponent<ClipScroll> ClipScrollType("ClipScroll");

/// By the costume list's order.
constexpr std::array LeadingPart{eSkinPartType::NONE, eSkinPartType::HEAD, eSkinPartType::BODY};

}  // namespace

void GunScroll::RefreshUI(const OpenData& data) {
    UIBaseScroll::RefreshUI(data);
    const UserDataManager& user = UserDataManager::Instance();
    _items = TableManager::Instance().GetSearchListcsTable<GunTableData>(
        [&](const GunTableData& row) { return row.SlotType == GunTableData::MainSlot && !user.IsEquipGuns(row.ID); });
    // False sorts before true, so the key starts with "not owned": an owned gun with ID 9 gives
    // (false, 9) and comes before a missing one with ID 2, which gives (true, 2).
    std::ranges::sort(_items, {}, [&](const GunTableData* row) { return std::pair(!user.IsOwnGun(row->ID), row->ID); });
    RefreshScroll(static_cast<int>(_items.size()));
}

void GunScroll::OnSetSlot(UIIconAndTextSlot& slot, int num) {
    const UserDataManager& user = UserDataManager::Instance();
    const GunTableData& row = *_items[num];
    const auto gun = user.GetOwnGunData(row.ID);
    Resource::SetImage(*slot.Icon, eAtlasType::Weapons, row.Icon_Weapon);
    slot.Dim->SetActive(!gun);
    if (gun) {
        // The dot must be set before the mark is cleared, or it would never light up for a new
        // gun.
        slot.RedDot->ShowRedDotByGun(*gun);
        gun->SetIsNew(false);
    } else {
        // The dot is switched off explicitly, as the cell may have shown an owned gun before.
        slot.RedDot->ShowDot(false);
        slot.Value->SetText(user.GetLockText(eUnlockType::STAGE_CLEAR, row.UnlockStage));
    }
}

void GunScroll::OnClickSlot(int idx) {
    UIManager::Instance().ActiveUI(eUIType::Gun, Gun::Data{.Target = _items[idx]});
}

void EquipClipScroll::Refresh(std::shared_ptr<PlayerUnitInfo> target) {
    // The cells read their places through this pointer, so it is stored before the list is
    // redrawn. It must not be null.
    _selectInfo = std::move(target);
    RefreshScroll(static_cast<int>(_selectInfo->EquipClipUUIDs.size()));
}

void CostumScroll::RefreshUI(const OpenData& data) {
    UIBaseScroll::RefreshUI(data);
    // This only remembers the survivor; the items stay as they were until Sort runs. Data of
    // another type keeps the previous survivor.
    if (const auto* target = data.As<Data>()) _targetGroupID = target->TargetGroupID;
}

void CostumScroll::Sort(int idx) {
    _items = TableManager::Instance().GetSearchListcsTable<CostumTableData>([this](const CostumTableData& row) {
        return row.GroupID == _targetGroupID && row.UnlockType != eUnlockType::DEFAULT;
    });
    if (idx >= 0 && idx < std::ssize(LeadingPart)) {
        // The order is descending, so true leads. With idx 1 a missing head with ID 3 gives (true,
        // false, 3) and comes before an owned body with ID 7, which gives (false, true, 7): the
        // part outweighs ownership. With idx 0 neither heads nor bodies are favoured.
        std::ranges::sort(_items, std::greater(), [idx](const CostumTableData* row) {
            return std::tuple(row->SkinPart == LeadingPart[idx], UserDataManager::Instance().IsOwnCostume(row),
                              row->ID);
        });
    }
    RefreshScroll(static_cast<int>(_items.size()));
}

const CostumTableData* CostumScroll::GetItemData(eSkinPartType partType) const {
    // The search follows the current order, so after a sort with idx 0 to 2 it finds an owned
    // piece of the part if there is one, and among those the highest ID.
    const auto piece = std::ranges::find(_items, partType, &CostumTableData::SkinPart);
    return piece == _items.end() ? nullptr : *piece;
}

void CostumScroll::OnSetSlot(UICostumeSlot& slot, int num) {
    UserDataManager& user = UserDataManager::Instance();
    slot.Set(!user.IsOwnCostume(_items[num]), _items[num]);
    // Set has already asked whether the piece is new, so the mark can go now.
    user.DeleteNewCostum(_items[num]->ID);
}

void CostumScroll::OnClickSlot(int idx) {
    UIManager::Instance().ActiveUI(eUIType::Costume,
                                   Costume::Data{.TargetGroupID = _targetGroupID, .Table = _items[idx]});
}

void ClipScroll::Sort(int value) {
    _items = UserDataManager::Instance().OwnSortClipDatas(static_cast<eClipPartType>(value));
    IsEmptyList->SetValue(_items.empty());
    RefreshScroll(static_cast<int>(_items.size()));
}

void ClipScroll::OnSetSlot(UIClipSlot& slot, int num) {
    slot.Set(*_items[num]);
    _items[num]->SetIsNew(false);
}

// TargetGroupID is called without a check, and an empty std::function throws, so the screen must
// set it before the first tap.
void ClipScroll::OnClickSlot(int idx) {
    UIManager::Instance().ActiveUI(eUIType::Clip,
                                   Clip::Data{.SelectTargetGroupID = TargetGroupID(), .Target = _items[idx]});
}

void ClipScroll::Fields(FieldList& fields) {
    UIBaseScroll::Fields(fields);
    fields("IsEmptyList", IsEmptyList);
}
