#pragma once

#include <string_view>
#include <vector>

#include "ui/lists/UIBaseSlot.h"

class Image;
class Label;
class UIReddot;
struct RewardData;
struct WeaponAbilityTableData;

// The small cells that several screens share. Their screens fill the public fields.

/// Any item. Only `Icon` and `Value` are always there.
class UISlot_01 : public UIBaseSlot {
public:
    Handle<Image> Icon, Bg;
    Handle<Node> Dim, ActiveObj;
    Handle<Label> Value;

    void Fields(FieldList& fields) override;
};

class UIIconAndTextSlot final : public UIBaseSlot {
public:
    Handle<Image> Icon;
    Handle<Node> Dim;
    Handle<Label> Value;
    Handle<UIReddot> RedDot;

    void Fields(FieldList& fields) override;
};

/// A line of a developer's list.
class UIDevSlot final : public UIBaseSlot {
public:
    void SetText(std::string_view text);

    void Fields(FieldList& fields) override;

private:
    Handle<Label> Text;
};

/// The chance of drawing one grade.
class UIGachaRateSlot final : public UIBaseSlot {
public:
    /// `grade` is an `eGradeType`, and `rate` is in hundredths of a percent.
    void Set(int grade, int rate);

    void Fields(FieldList& fields) override;

private:
    Handle<Image> _gradeIcon;
    Handle<Label> _grade, _rate;
    std::vector<Color> _gradeColors;  // from grade 1 up
};

/// One ability of a weapon.
class UIWeaponAbilitySlot final : public UIBaseSlot {
public:
    Handle<Label> Lv, Desc;
    Handle<Image> Icon;
    Handle<Node> Dim;

    void Set(bool isDim, const WeaponAbilityTableData& table);
    void Fields(FieldList& fields) override;
};

/// One item of a reward or of a gacha's result.
class UIWeaponPerthnakhonSlot final : public UIBaseSlot {
public:
    Handle<Image> _bg, Icon;
    Handle<Image> CostumeIcon;  // the survivor who wears it
    Handle<Label> Value;

    void Set(const RewardData& reward);

    void Fields(FieldList& fields) override;
};
