#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

class Activate;
class CarBoxInfo;
class Image;
class Label;
class WeaponData;
struct WeaponTableData;

// The panels of a `UIWeaponGroupSlot`. They only show; their buttons report to the widget.

/// One of the weapons that an empty box offers.
class UIWeaponSlot final : public Component {
public:
    void Set(const WeaponTableData& table, int ownGold);
    void SetIsDim(bool isDim) { DimObj->SetActive(isDim); }

    void Fields(FieldList& fields) override;

private:
    Handle<Label> CostValue;
    Handle<Image> Icon;
    Handle<Node> DimObj;
};

/// A level, the figure that it gives, and the price of the next.
class UIUpgradeSlot : public Component {
public:
    void Set(bool isMax, int lv, std::string_view typeName, float typeValue, float costValue, int ownGold);
    void SetIsDim(bool isDim) { DimObj->SetActive(isDim); }

    void Fields(FieldList& fields) override;

private:
    Handle<Label> Lv, TypeName, TypeValue, CostValue;
    Handle<Node> DimObj, MaxObj;
};

/// The same for a weapon, with a mark for each upgrade bought at this level.
class UIExpUpWeaponSlot final : public UIUpgradeSlot {
public:
    void Set(bool isMax, int lv, int exp, std::string_view typeName, float typeValue, float costValue, int ownGold);
    void SetActive(bool isActive) { GetNode().SetActive(isActive); }

    void Fields(FieldList& fields) override;

private:
    std::vector<Handle<Node>> UpgradeIcons;
};

/// A weapon's next level, once every upgrade of this one is bought.
class UILevelUpWeaponSlot final : public Component {
public:
    void Set(const CarBoxInfo& boxInfo);
    void SetIsDim(bool isDim);
    void SetActive(bool isActive) { GetNode().SetActive(isActive); }

    void Fields(FieldList& fields) override;

private:
    Handle<Label> _Level, _CostValue;
    Handle<Activate> _IsDim;
    Handle<Node> MaxObj;
};

/// The way to the enchant that lifts a weapon's level cap.
class UIEnchantWeaponSlot final : public Component {
public:
    void Set(const WeaponData& weapon);
    void SetIsDim(bool isDim);
    void SetActive(bool isActive) { GetNode().SetActive(isActive); }

    void Fields(FieldList& fields) override;

private:
    Handle<Label> _CurLevel, _NextLevel;
    Handle<Activate> _IsDim;
};
