/*
 * Shows one clip and lets the player lock it or give it to a survivor. The open record supplies
 * the clip and the survivor's group ID, which stay stored for later clicks; with group 0 the popup
 * offers no wearing. The clip is a shared record, so a lock set here is seen by the other holders
 * of that record, and Update_Clip tells listeners to redraw.
 */
#include "screens/collection/items/UIPopupClip.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/assets/Resource.h"
#include "framework/events/ObserverManager.h"
#include "framework/utility/Utility.h"
#include "player/Lookup.h"
#include "player/UserDataManager.h"
#include "player/stats/ClipData.h"
#include "screens/collection/CollectionOpenData.h"
#include "tables/TableEnums.h"
#include "tables/rows/ClipTables.h"
#include "tables/rows/WeaponTables.h"
#include "ui/widgets/Activate.h"
#include "ui/widgets/UIBtnInfo.h"

namespace {

const RegisterComponent<UIPopupClip> UIPopupClipType("UIPopupClip");

constexpr Color Silhouette{0, 0, 0};

}  // namespace

void UIPopupClip::RefreshUI(const OpenData& data) {
    UIScreen::RefreshUI(data);
    // A refresh with other data keeps the clip and survivor from before.
    if (const auto* request = data.As<Clip::Data>()) {
        _clipData = request->Target;
        _targetGroupID = request->SelectTargetGroupID;
    }
    if (!_clipData) return;
    const ClipTableData& row = *_clipData->Table;
    Resource::SetImage(*_icon, eAtlasType::Item, row.Icon);
    Utility::SetGradeCard(*_bg, _clipData->Grade);
    _name->SetText(TableManager::Instance().GetString(row.Name));
    _desc->SetText(Utility::GetConvertEnhanceValue(row.Info, row.EnhanceType, _clipData->StatValue()));
    _isLock->SetValue(_clipData->IsLock);
    ShowButtons();
    ShowWeapons();
}

// At most one of the three buttons is visible. A possible change wins over taking off, and both
// win over putting on. Without a survivor all three are hidden, and the checks for worn and change
// are not made at all.
void UIPopupClip::ShowButtons() {
    const UserDataManager& user = UserDataManager::Instance();
    const bool hasWearer = _targetGroupID > 0;
    const bool isWorn = hasWearer && user.IsEquipClip(_targetGroupID, _clipData);
    const bool isChange = hasWearer && user.IsEquipChangeClip(_targetGroupID, _clipData);
    _btnEquip->SetActive(hasWearer && !isWorn && !isChange);
    // Without a free place the button stays visible but dimmed.
    _btnEquip->SetIsDim(hasWearer && !user.IsEmptyClipSlot(_targetGroupID));
    _btnUnEquip->SetActive(isWorn && !isChange);
    _btnChange->SetActive(isChange);
}

void UIPopupClip::ShowWeapons() {
    const eClipPartType type = _clipData->Table->Type;
    // The flag follows from the clip's type alone, not from the number of weapons found below.
    _isEmptyWeapon->SetValue(type == eClipPartType::ALL || type == eClipPartType::LEADER);
    const auto weapons = RowsWhere<WeaponTableData>([type](const auto& row) { return row.Type == type; });
    // The number of icons is fixed by the scene. With 5 icons and 3 matching weapons the last 2
    // are hidden; weapons beyond the last icon are not shown.
    for (size_t i = 0; i < _weaponIcons.size(); ++i) {
        Image& icon = *_weaponIcons[i];
        icon.GetNode().SetActive(i < weapons.size());
        if (i >= weapons.size()) continue;
        Resource::SetImage(icon, eAtlasType::Weapons, weapons[i]->Icon_Weapon);
        // The tint is set in both cases, since the icon may still be black from a clip shown
        // earlier.
        icon.Tint = UserDataManager::Instance().IsOwnWeapons(weapons[i]->ID) ? Color() : Silhouette;
    }
}

void UIPopupClip::OnClick(std::string_view key) {
    if (!_clipData) return;
    if (key == "Equip") {
        // The popup closes only if the clip was really put on; after a refusal it stays open.
        if (UserDataManager::Instance().EquipClip(_targetGroupID, _clipData)) DeactiveUI(true);
    } else if (key == "Lock") {
        _clipData->IsLock = !_clipData->IsLock;
        _isLock->SetValue(_clipData->IsLock);
        // The event goes out after the flag has changed, because listeners read the new state from
        // the record.
        ObserverManager::Instance().OnEvent<eObserverType::Update_Clip>();
    }
}

void UIPopupClip::Fields(FieldList& fields) {
    UIScreen::Fields(fields);
    fields("Icon", _icon);
    fields("Bg", _bg);
    fields("WeaponIcons", _weaponIcons);
    fields("IsLock", _isLock);
    fields("IsEmptyWeapon", _isEmptyWeapon);
    fields("BtnEquip", _btnEquip);
    fields("BtnUnEquip", _btnUnEquip);
    fields("BtnChange", _btnChange);
    fields("Name", _name);
    fields("Desc", _desc);
}
