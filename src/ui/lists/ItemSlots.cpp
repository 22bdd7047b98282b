#include "ui/lists/ItemSlots.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/utility/Utility.h"
#include "tables/TableEnums.h"
#include "tables/TableManager.h"
#include "ui/widgets/UIReddot.h"

namespace {

const RegisterComponent<UISlot_01> ItemSlotType("UISlot_01");
const RegisterComponent<UIIconAndTextSlot> IconAndTextSlotType("UIIconAndTextSlot");
const RegisterComponent<UIDevSlot> DevSlotType("UIDevSlot");
const RegisterComponent<UIGachaRateSlot> GachaRateSlotType("UIGachaRateSlot");
const RegisterComponent<UIWeaponAbilitySlot> WeaponAbilitySlotType("UIWeaponAbilitySlot");
const RegisterComponent<UIWeaponPerthnakhonSlot> WeaponPerthnakhonSlotType("UIWeaponPerthnakhonSlot");

}  // namespace

void UISlot_01::Fields(FieldList& fields) {
    UIBaseSlot::Fields(fields);
    fields("Icon", Icon);
    fields("Value", Value);
    fields.Optional("Bg", Bg);
    fields.Optional("Dim", Dim);
    fields.Optional("ActiveObj", ActiveObj);
}

void UIIconAndTextSlot::Fields(FieldList& fields) {
    UIBaseSlot::Fields(fields);
    fields("Icon", Icon);
    fields("Dim", Dim);
    fields("Value", Value);
    fields("RedDot", RedDot);
}

void UIDevSlot::SetText(std::string_view text) {
    Text->SetText(text);
}

void UIDevSlot::Fields(FieldList& fields) {
    UIBaseSlot::Fields(fields);
    fields("Text", Text);
}

void UIGachaRateSlot::Set(int grade, int rate) {
    if (grade >= 1 && grade <= std::ssize(_gradeColors)) _gradeIcon->Tint = _gradeColors[grade - 1];
    _grade->SetText(
        TableManager::Instance().GetString(fmt::format("GRADE_{}", EnumName(static_cast<eGradeType>(grade)))));
    _rate->SetText(Utility::ConvertToSmartPercentage(rate) + "%");
}

void UIGachaRateSlot::Fields(FieldList& fields) {
    UIBaseSlot::Fields(fields);
    fields("GradeIcon", _gradeIcon);
    fields("Grade", _grade);
    fields("Rate", _rate);
    fields.Required("GradeColors", _gradeColors);
}

void UIWeaponAbilitySlot::Fields(FieldList& fields) {
    UIBaseSlot::Fields(fields);
    fields("Lv", Lv);
    fields("Desc", Desc);
    fields("Icon", Icon);
    fields("Dim", Dim);
}

void UIWeaponPerthnakhonSlot::Fields(FieldList& fields) {
    UIBaseSlot::Fields(fields);
    fields("Bg", _bg);
    fields("Icon", Icon);
    fields("CostumeIcon", CostumeIcon);
    fields("Value", Value);
}
