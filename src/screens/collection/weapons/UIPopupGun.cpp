/*
 * Shows one gun and lets the player equip it or raise its level. RefreshUI keeps the gun's table
 * row and writes what doesn't depend on owning it, then SetInfo looks up the player's own copy by
 * ID for the rest. A successful level-up runs SetInfo again, while a successful equip closes the
 * popup.
 */
#include "screens/collection/weapons/UIPopupGun.h"

#include "engine/base/Log.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/assets/Resource.h"
#include "framework/pool/PoolManager.h"
#include "framework/utility/ConvertMoney.h"
#include "framework/utility/Utility.h"
#include "player/Lookup.h"
#include "player/UserDataManager.h"
#include "player/stats/UserGunData.h"
#include "screens/collection/CollectionOpenData.h"
#include "screens/collection/survivors/SurvivorView.h"
#include "tables/TableEnums.h"
#include "ui/widgets/Activate.h"
#include "ui/widgets/UIBtnInfo.h"

namespace {

const RegisterComponent<UIPopupGun> UIPopupGunType("UIPopupGun");

}  // namespace

void UIPopupGun::RefreshUI(const OpenData& data) {
    UIScreen::RefreshUI(data);
    // Data of another type keeps the gun chosen before.
    if (const auto* request = data.As<Gun::Data>()) _target = request->Target;
    if (!_target) return;
    _itemName->SetText(TableManager::Instance().GetString(_target->Name));
    _desc->SetText(TableManager::Instance().GetString(_target->Info));
    Resource::SetImage(*_icon, eAtlasType::Weapons, _target->Icon_Weapon);
    SetInfo();
}

void UIPopupGun::SetInfo() {
    const UserDataManager& user = UserDataManager::Instance();
    const std::shared_ptr<UserGunData> gun = user.GetOwnGunData(_target->ID);
    _isLock->SetValue(!gun);
    // A gun that isn't owned is shown at level 1 with the attack from its table row.
    _lv->SetText(SurvivorView::LevelText(gun ? gun->Level() : 1));
    _cur->SetText(ConvertMoney::Format(gun ? gun->DefaultWeaponDamage() : _target->AttackPower));
    // Everything below reads the owned gun, so a locked one stops here with the text of its unlock
    // stage.
    if (!gun) return _lockText->SetText(user.GetLockText(eUnlockType::STAGE_CLEAR, _target->UnlockStage));

    const bool isEquipped = user.IsEquipGuns(_target->ID), isMax = gun->Level() >= Constant("Gun_MaxLv");
    _isMax->SetValue(isMax);
    // Only the equipped gun can be levelled from here, and the button goes away at the highest
    // level.
    _lvBtn->SetActive(isEquipped && !isMax);
    // Having exactly the needed gear is enough: with a need of 100, 99 dims the button and 100
    // does not.
    _lvBtn->SetIsDim(user.Gear() < gun->NeedGear());
    _equipBtn->SetActive(!isEquipped);
    _next->SetText(ConvertMoney::Format(gun->NextDefaultWeaponDamage()));
    _costValue->SetText(Utility::CountToString(user.Gear(), gun->NeedGear()));
}

void UIPopupGun::OnClick(std::string_view key) {
    if (!_target) return;
    if (key == "Levelup" && UserDataManager::Instance().GunLevelup(_target->ID)) {
        if (PoolManager::IsLoad()) PoolManager::Instance().CreateLevelupUI(*_effParent);
        // The level, damage and cost have all moved, so they are read afresh.
        SetInfo();
    } else if (key == "Equip" && UserDataManager::Instance().EquipGun(_target)) {
        DeactiveUI(true);
    }
}

void UIPopupGun::Fields(FieldList& fields) {
    UIScreen::Fields(fields);
    fields("Icon", _icon);
    fields("ItemName", _itemName);
    fields("Lv", _lv);
    fields("Cur", _cur);
    fields("Next", _next);
    fields("Desc", _desc);
    fields("CostValue", _costValue);
    fields("LockText", _lockText);
    fields("IsMax", _isMax);
    fields("IsLock", _isLock);
    fields("EquipBtn", _equipBtn);
    fields("EffParent", _effParent);
    fields("LvBtn", _lvBtn);
}
