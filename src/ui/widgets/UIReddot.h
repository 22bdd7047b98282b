#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "tables/TableEnums.h"
#include "ui/widgets/RedDotType.h"

class UserGunData;
class UserWeaponData;

/// The badge that says that something is waiting behind a button. It shows its dot while one of its kinds holds, and
/// looks at the player's record only when it is enabled, told to, or sent `Update_RedDot` for one of them.
class UIReddot final : public Component {
public:
    using Kinds = std::vector<eRedDotType>;

    static bool IsRedDot(eRedDotType type);
    /// Some costume of that group is new.
    static bool IsCostume(int groupID);
    static bool IsRedDotByGun(const UserGunData& gunData, const Kinds& types);
    static bool IsRedDotByWeapon(const UserWeaponData& weaponData, const Kinds& types);

    void Refresh();
    void OnEventReddot(eRedDotType dotType);

    // For the badge of a list cell, which watches no kinds and is told what to show.
    void ShowDot(bool isShown) { _dotObj->SetActive(isShown); }
    void ShowRedDotByGun(const UserGunData& gunData) { ShowDot(IsRedDotByGun(gunData, {eRedDotType::GUN_NEW})); }
    void ShowRedDotByWeapon(const UserWeaponData& weaponData, const Kinds& types) {
        ShowDot(IsRedDotByWeapon(weaponData, types));
    }

    /// Shows or hides the whole badge.
    void SetActive(bool isActive) { GetNode().SetActive(isActive); }

    void Fields(FieldList& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool IsGated() const;

    Handle<Node> _dotObj;
    Kinds _types;
    bool _isEnableRun = true;                   // it checks whenever it is enabled
    bool _isAddEvent = false;                   // it listens while it is enabled
    std::vector<eContentType> _unLockContents;  // when given, one of them must be unlocked
};
