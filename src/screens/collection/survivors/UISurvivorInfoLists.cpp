// The lower half of the page: the lists of costumes and of clips, and their orders.

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/assets/Resource.h"
#include "framework/storage/PlayerPrefsExt.h"
#include "player/UserDataManager.h"
#include "player/stats/PlayerUnitInfo.h"
#include "screens/collection/ItemScrolls.h"
#include "screens/collection/survivors/UISurvivorInfo.h"
#include "tables/TableManager.h"
#include "tables/rows/WeaponTables.h"
#include "ui/UIManager.h"
#include "ui/widgets/Activate.h"

namespace {

// Both arrays are indexed by `_sortType`, and their lengths are what SortCount returns: five
// orders for clips and three for costumes. Adding a name therefore also lengthens the cycle of
// NextSort.
constexpr std::array ClipSortNames{"SURVIVOR_04", "SURVIVOR_11", "SURVIVOR_05", "SURVIVOR_06", "SURVIVOR_07"};
constexpr std::array CostumeSortNames{"SURVIVOR_04", "SURVIVOR_13", "SURVIVOR_14"};

/// Those that the player lacks are silhouettes.
void ShowWeapons(const std::vector<Handle<Image>>& icons, eClipPartType type) {
    const auto weapons = TableManager::Instance().GetSearchListcsTable<WeaponTableData>(
        [type](const WeaponTableData& row) { return row.Type == type; });
    for (size_t i = 0; i < icons.size(); ++i) {
        // Icons beyond the number of weapons are hidden, and weapons beyond the number of icons
        // are not drawn.
        icons[i]->GetNode().SetActive(i < weapons.size());
        if (i >= weapons.size()) continue;
        Resource::SetImage(*icons[i], eAtlasType::Weapons, weapons[i]->Icon_Weapon);
        icons[i]->Tint = UserDataManager::Instance().IsOwnWeapons(weapons[i]->ID) ? Color() : Color{0, 0, 0};
    }
}

}  // namespace

void UISurvivorInfo::OpenTab(eTapType type) {
    if (type == _curType) return;
    // The key contains the tab, so the order is saved before `_curType` changes. Pressing the tab
    // that is already open does nothing.
    StoreSort();
    _curType = type;
    OnTap();
}

void UISurvivorInfo::OnTap() {
    const bool isClips = _curType == eTapType::CLIP;
    _isClipTap->SetValue(isClips);
    _isCostumeTap->SetValue(!isClips);

    const int stored = PlayerPrefsExt::GetObject(SortKey(), 0);
    // A stored number outside the tab's orders falls back to 0: for costumes 2 is kept, while 3
    // becomes 0.
    _sortType = static_cast<eTapSortType>(stored >= 0 && stored < SortCount() ? stored : 0);
    SetSort();

    if (isClips) {
        _costumScroll->GetNode().SetActive(false);
        _clipScroll->RefreshUI(nullptr);
    } else {
        _clipScroll->GetNode().SetActive(false);
        _costumScroll->RefreshUI(CostumScroll::Data{.TargetGroupID = _target->Table->GroupID});
    }
    // Sorting comes last, once the list shown has been given its items by RefreshUI.
    SortList();
}

void UISurvivorInfo::NextSort() {
    // Wraps round within the tab: for costumes 2 is followed by (2 + 1) % 3 = 0. The choice is
    // stored only later, by StoreSort.
    _sortType = static_cast<eTapSortType>((static_cast<int>(_sortType) + 1) % SortCount());
    SortList();
    SetSort();
}

void UISurvivorInfo::SetSort() {
    // Clip orders 2 to 4 show the weapons of a class; every other order shows text alone. The
    // number is cast straight to `eClipPartType` below, so the two enums must stay aligned.
    const bool isWeaponClass = _curType == eTapType::CLIP && _sortType >= eTapSortType::SORT_02;
    _sort_01.Obj->SetActive(!isWeaponClass);
    _sort_02.Obj->SetActive(isWeaponClass);
    (isWeaponClass ? _sort_02 : _sort_01).Text->SetText(TableManager::Instance().GetString(SortTypeName()));
    if (isWeaponClass) ShowWeapons(_sort_02.Icons, static_cast<eClipPartType>(_sortType));
}

void UISurvivorInfo::SortList() {
    if (_curType == eTapType::CLIP) {
        _clipScroll->Sort(static_cast<int>(_sortType));
    } else {
        _costumScroll->Sort(static_cast<int>(_sortType));
    }
}

int UISurvivorInfo::SortCount() const {
    return static_cast<int>(_curType == eTapType::CLIP ? ClipSortNames.size() : CostumeSortNames.size());
}

// Indexes without a check, relying on OnTap and NextSort to keep `_sortType` below SortCount.
std::string_view UISurvivorInfo::SortTypeName() const {
    const auto sort = static_cast<size_t>(_sortType);
    return _curType == eTapType::CLIP ? ClipSortNames[sort] : CostumeSortNames[sort];
}

// Each survivor has one entry per tab: a TID of 7 on the clip tab gives "CLIP_SurvivorSort_7".
// `_target` must be set.
std::string UISurvivorInfo::SortKey() const {
    return fmt::format("{}_SurvivorSort_{}", _curType == eTapType::CLIP ? "CLIP" : "COSTUM", _target->TID);
}

void UISurvivorInfo::StoreSort() const {
    if (_target) PlayerPrefsExt::SetObject(SortKey(), static_cast<int>(_sortType));
}

void UISurvivorInfo::AutoEquip() {
    UserDataManager& user = UserDataManager::Instance();
    if (_curType == eTapType::CLIP) {
        // The order on show doubles as the clip type passed to AutoEquipClips.
        if (user.AutoEquipClips(_target, static_cast<eClipPartType>(_sortType))) OnEventClipUpdate();
        return;
    }

    const CostumTableData* head = _costumScroll->GetItemData(eSkinPartType::HEAD);
    const CostumTableData* body = _costumScroll->GetItemData(eSkinPartType::BODY);
    // Head and body are tried in separate statements, so that a changed head doesn't keep the body
    // from being tried. A part that is missing or already worn is skipped, and the message appears
    // only if neither changed.
    const bool changedHead = head && head != _target->HeadTable() && user.EquipCostume(_target, head);
    const bool changedBody = body && body != _target->BodyTable() && user.EquipCostume(_target, body);
    if (changedHead || changedBody) {
        OnEventCostumUpdate();
    } else {
        UIManager::Instance().ShowSystemMessageByKey("MESSAGE_14");
    }
}
