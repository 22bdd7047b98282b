/*
 * Fills two views of a costume piece from its table row: a card for lists and worn places, and a
 * row that spells out the bonuses. Both draw a worn default piece as an empty place. The setters
 * read the row they are given at once and without a check, so it must not be null.
 */
#include "screens/collection/CostumeSlots.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/assets/Resource.h"
#include "framework/utility/Utility.h"
#include "player/UserDataManager.h"
#include "tables/TableManager.h"
#include "tables/rows/SurvivorTables.h"
#include "ui/widgets/UIReddot.h"

namespace {

const RegisterComponent<UICostumeSlot> UICostumeSlotType("UICostumeSlot");
const RegisterComponent<UIDetailCostumeSlot> UIDetailCostumeSlotType("UIDetailCostumeSlot");

// Any part other than a head gets the empty body picture.
void ShowWorn(Image& icon, const CostumTableData& piece) {
    const std::string_view emptyPlace = piece.SkinPart == eSkinPartType::HEAD ? "NoneSlot_Head" : "NoneSlot_Body";
    Resource::SetImage(icon, eAtlasType::Costume, piece.UnlockType == eUnlockType::DEFAULT ? emptyPlace : piece.Icon);
}

void ShowWearer(Image& face, const CostumTableData& piece) {
    // A piece without a wearer leaves the face picture as it was.
    if (const auto* survivor = piece.Wearer()) Resource::SetImage(face, eAtlasType::Common, survivor->Icon);
}

}  // namespace

void UICostumeSlot::Set(bool isDim, const CostumTableData* table) {
    Resource::SetImage(*Icon, eAtlasType::Costume, table->Icon);
    ShowWearer(*Who, *table);
    Dim->SetActive(isDim);
    _redDot->ShowDot(UserDataManager::Instance().IsNewCostum(table->ID));
}

void UICostumeSlot::SetEquip(const CostumTableData* table) {
    ShowWorn(*Icon, *table);
    ShowWearer(*Who, *table);
    // An empty place has no face to show. The flag is set both ways, so a slot that showed a
    // default piece gets its face back with the next one.
    Who->SetEnabled(table->UnlockType != eUnlockType::DEFAULT);
}

void UICostumeSlot::Fields(FieldList& fields) {
    UIBaseSlot::Fields(fields);
    fields("Icon", Icon);
    fields("Who", Who);
    fields("Dim", Dim);
    fields("RedDot", _redDot);
}

void UIDetailCostumeSlot::Set(const CostumTableData* table) {
    ShowWorn(*_icon, *table);
    std::string bonuses;
    for (const auto& [type, value] :
         {std::pair(table->StatType_01, table->StatValue_01), std::pair(table->StatType_02, table->StatValue_02)}) {
        // The line break goes before a second bonus only, so a piece whose first stat is NONE does
        // not begin with an empty line.
        if (type != eStatType::NONE) bonuses += (bonuses.empty() ? "" : "\n") + Utility::GetCostumStat(type, value);
    }
    _value->SetText(bonuses.empty() ? TableManager::Instance().GetString("COSTUM_03") : bonuses);
}

void UIDetailCostumeSlot::Fields(FieldList& fields) {
    UIBaseSlot::Fields(fields);
    fields("Icon", _icon);
    fields("Value", _value);
}
