/*
 * Offers enhancements for the weapon of one box and passes the pick to `PlayManager`. `RefreshUI`
 * stores the box in `Target` and calls `Draw`, which fills `Tables` before the scroll is
 * refreshed, since `OnSetSlot` reads them by cell number. A pick empties `Tables`, which also
 * marks the choice as made for the back key and for later taps.
 */
#include "screens/battle/UIPopupSelectEnhance.h"

#include "battle/flow/PlayManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/assets/Resource.h"
#include "framework/sound/GameSoundManager.h"
#include "player/stats/CarBoxInfo.h"
#include "tables/TableManager.h"

namespace {

const RegisterComponent<UISelectEnhanceSlot> UISelectEnhanceSlotType("UISelectEnhanceSlot");
const RegisterComponent<UIPopupSelectEnhance> UIPopupSelectEnhanceType("UIPopupSelectEnhance");

/// The figure in an enhancement's description.
std::string Figure(const EnhanceAbilityTableData& table) {
    using enum eWeaponEnhanceType;
    // Looked up only on call, because `Stat` is a skill's id for just two of the types below and a
    // plain amount for others.
    const auto skill = [&] { return TableManager::Instance().GetTable<SkillTableData>(table.Stat); };
    switch (table.Type) {
        case ARROW_COUNT_01:
        case ARROW_COUNT_02:
        case PIERCE_01:
        case PIERCE_02: return std::to_string(RoundToInt(static_cast<float>(table.Stat) * Utility::Cal_10000));
        case ATTACK_SPEED_01:
        case ATTACK_SPEED_02: return Utility::ConvertToAttacksASecond(table.Stat);
        // The figure is fixed for this type; `Stat` is not read.
        case ADD_SKILL_10_PERCENT: return "10";
        case CHANGE_SKILL_01:
            // A missing skill or debuff gives a figure of 0 instead of a null dereference.
            return Utility::ConvertToSmartPercentage(skill() && skill()->Debuff ? skill()->Debuff->Value : 0);
        case ADD_SPAWN_SKILL_TWO: return Utility::ConvertToSmartPercentage(skill() ? skill()->AttackP : 0);
        default: return Utility::ConvertToSmartPercentage(table.Stat);
    }
}

}  // namespace

void UISelectEnhanceSlot::Set(std::string_view weaponNameKey, const EnhanceAbilityTableData& table) {
    const TableManager& tables = TableManager::Instance();
    Resource::SetImage(*Icon, eAtlasType::Common, table.Icon);
    Name->SetText(tables.GetString(weaponNameKey));
    Desc->SetText(tables.GetString(table.Info, Figure(table)));
}

void UISelectEnhanceSlot::Fields(FieldList& fields) {
    UIBaseSlot::Fields(fields);
    fields("Name", Name);
    fields("Desc", Desc);
    fields("Icon", Icon);
}

void UIPopupSelectEnhance::RefreshUI(const OpenData& data) {
    UIScreen::RefreshUI(data);
    const auto* request = data.As<Enhance::Data>();
    if (!request) return;

    Target = request->Target;
    // `Draw` needs `Target`, set just above. The reroll button appears only if there are
    // candidates besides those drawn.
    RerollObj->SetActive(Draw());

    const TableManager& tables = TableManager::Instance();
    const WeaponData& weapon = *Target->SelectWeapon;
    const std::vector<int>& chosen = weapon.SelectEnhanceTIDs;
    for (size_t i = 0; i < SelectEnhanceIcons.size(); ++i) {
        // Icons past the chosen enhancements, or whose id has no row, are switched off: with two
        // chosen, only the first two icons show.
        const auto* row = i < chosen.size() ? tables.GetTable<EnhanceAbilityTableData>(chosen[i]) : nullptr;
        SelectEnhanceIcons[i]->SetEnabled(row != nullptr);
        if (row) Resource::SetImage(*SelectEnhanceIcons[i], eAtlasType::Common, row->Icon);
    }
    Title->SetText(tables.GetString("BOX_WEAPON_07", tables.GetString(weapon.Table()->Name)));
}

void UIPopupSelectEnhance::OnClick(std::string_view key) {
    if (key != "Reroll" || Tables.empty()) return;
    Draw();
    // One reroll for each opening, so the result of this second draw is not needed.
    RerollObj->SetActive(false);
}

void UIPopupSelectEnhance::OnClickSlot(int idx) {
    // Also stops a second tap after the pick: `Tables` is empty by then, so even index 0 is out of
    // range.
    if (idx >= std::ssize(Tables)) return;
    // The exchange empties `Tables` before `OnSelectEnhance` runs, while the temporary keeps the
    // picked entry readable. From here on `IsDeactiveABB` allows closing.
    PlayManager::Instance().OnSelectEnhance(Target, std::exchange(Tables, {})[idx]);
    GameSoundManager::Instance().Play2D(GameSoundManager::LvUP);
    DeactiveUI(true);
}

void UIPopupSelectEnhance::OnSetSlot(UISelectEnhanceSlot& slot, int num) {
    slot.Set(Target->SelectWeapon->Table()->Name, *Tables[num]);
}

bool UIPopupSelectEnhance::Draw() {
    bool isReroll = false;
    Tables = PlayManager::Instance().OnGachaEnhance(Target->SelectWeapon, isReroll);
    // Hidden first, so that the cards are dealt again.
    RefreshScroll(0);
    RefreshScroll(static_cast<int>(Tables.size()));
    return isReroll;
}

void UIPopupSelectEnhance::Fields(FieldList& fields) {
    UIScreen::Fields(fields);
    fields("SelectEnhanceIcons", SelectEnhanceIcons);
    fields("Title", Title);
    fields("RerollObj", RerollObj);
}
