/*
 * Turns table rows and rewards into the text and images of small list cells. `UISlot_01` and
 * `UIIconAndTextSlot` only bind their widgets, which the owning screen fills, while the other
 * cells fill themselves through a setter. Reward cells find their picture through the two `IconOf`
 * overloads: one picks the atlas and table by reward type, the other reads the icon's name from
 * the row.
 */
#include "ui/lists/ItemSlots.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/assets/Resource.h"
#include "framework/utility/ConvertMoney.h"
#include "framework/utility/Utility.h"
#include "player/Lookup.h"
#include "player/record/RewardData.h"
#include "tables/TableEnums.h"
#include "tables/TableManager.h"
#include "tables/rows/ClipTables.h"
#include "tables/rows/SurvivorTables.h"
#include "tables/rows/WeaponTables.h"
#include "ui/widgets/UIReddot.h"

namespace {

const RegisterComponent<UISlot_01> ItemSlotType("UISlot_01");
const RegisterComponent<UIIconAndTextSlot> IconAndTextSlotType("UIIconAndTextSlot");
const RegisterComponent<UIDevSlot> DevSlotType("UIDevSlot");
const RegisterComponent<UIGachaRateSlot> GachaRateSlotType("UIGachaRateSlot");
const RegisterComponent<UIWeaponAbilitySlot> WeaponAbilitySlotType("UIWeaponAbilitySlot");
const RegisterComponent<UIWeaponPerthnakhonSlot> WeaponPerthnakhonSlotType("UIWeaponPerthnakhonSlot");

// `Row` is deduced from the column pointer, so one lookup serves tables whose icon columns have
// different names. An id without a row gives an empty name instead of a null dereference.
template <class Row>
std::string IconOf(int id, std::string Row::*column) {
    const Row* row = RowOf<Row>(id);
    return row ? row->*column : "";
}

std::pair<eAtlasType, std::string> IconOf(const RewardData& reward) {
    switch (reward.RewardType) {
        case eRewardType::SURVIVOR: return {eAtlasType::Common, IconOf(reward.TID, &SurvivorTableData::Icon)};
        case eRewardType::WEAPON: return {eAtlasType::Weapons, IconOf(reward.TID, &WeaponTableData::Icon_Weapon)};
        case eRewardType::GUN: return {eAtlasType::Weapons, IconOf(reward.TID, &GunTableData::Icon_Weapon)};
        case eRewardType::CLIP: return {eAtlasType::Item, IconOf(reward.TID, &ClipTableData::Icon)};
        case eRewardType::COSTUME: return {eAtlasType::Costume, IconOf(reward.TID, &CostumTableData::Icon)};
        // These types need no row of their own: the icon is looked up by type alone, and `TID` is
        // ignored.
        default: {
            std::string icon;
            Utility::GetRewardItemInfos(reward.RewardType, icon);
            return {eAtlasType::Common, icon};
        }
    }
}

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
    // Grades count from 1 and the colors from 0, so with four colors grade 4 takes index 3. Grade
    // 0 or 5 is out of range and leaves the tint as it was.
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

void UIWeaponAbilitySlot::Set(bool isDim, const WeaponAbilityTableData& table) {
    // The stat of an `UNLOCK` ability is printed as a plain number, so 5 reads "5". Other types
    // store a rate, which is converted to a percentage first.
    const bool countsLevels = table.Type == eWeaponAbilityType::UNLOCK;
    Dim->SetActive(isDim);
    Lv->SetText(fmt::format("Lv.{}", table.Need_Lv));
    Desc->SetText(TableManager::Instance().GetString(
        table.Info, countsLevels ? std::to_string(table.Stat) : Utility::ConvertToSmartPercentage(table.Stat)));
    Resource::SetImage(*Icon, eAtlasType::Common, table.Icon);
}

void UIWeaponAbilitySlot::Fields(FieldList& fields) {
    UIBaseSlot::Fields(fields);
    fields("Lv", Lv);
    fields("Desc", Desc);
    fields("Icon", Icon);
    fields("Dim", Dim);
}

void UIWeaponPerthnakhonSlot::Set(const RewardData& reward) {
    // Both branches set the background, so a cell filled again with another kind of reward does
    // not keep the old frame.
    if (reward.RewardType == eRewardType::CLIP) {
        Utility::SetGradeCard(*_bg, reward.Grade);
    } else {
        Resource::SetImage(*_bg, eAtlasType::Common, "Frame_04_Yellow");
    }
    const auto [atlas, icon] = IconOf(reward);
    Resource::SetImage(*Icon, atlas, icon);
    // A single item needs no count: 1 leaves the label empty, and 2 is the first amount shown.
    Value->SetText(reward.Value >= 2 ? ConvertMoney::Format(reward.Value) : "");

    const auto* costume = reward.RewardType == eRewardType::COSTUME ? RowOf<CostumTableData>(reward.TID) : nullptr;
    const auto* wearer = costume ? costume->Wearer() : nullptr;
    // Set for every reward, not just costumes, so that a refilled cell drops the previous wearer.
    // A costume without a row or a wearer also ends up with the picture off.
    CostumeIcon->SetEnabled(wearer != nullptr);
    if (wearer) Resource::SetImage(*CostumeIcon, eAtlasType::Common, wearer->Icon);
}

void UIWeaponPerthnakhonSlot::Fields(FieldList& fields) {
    UIBaseSlot::Fields(fields);
    fields("Bg", _bg);
    fields("Icon", Icon);
    fields("CostumeIcon", CostumeIcon);
    fields("Value", Value);
}
