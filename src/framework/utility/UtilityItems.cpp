/*
 * Chooses the icons, cards and counts that stand for rewards and shop items. A product type is
 * first looked up in a constant table; a type that is absent there gets a look only if it is a
 * costume, whose row supplies the icon and, through its wearer, a survivor icon. The slot filler
 * sets defaults, lets that lookup overwrite what applies and then draws the result, so an output
 * left untouched still decides what is shown.
 */
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/assets/Resource.h"
#include "framework/utility/ConvertMoney.h"
#include "framework/utility/Utility.h"
#include "player/UserDataManager.h"
#include "tables/TableManager.h"
#include "tables/rows/ShopTables.h"
#include "tables/rows/SurvivorTables.h"
#include "ui/lists/ItemSlots.h"

namespace {

// How one product type is shown. With `isTexture` the icon is loaded as a loose texture rather
// than from an atlas; without `showsCount` the caller's count stays as it was.
struct ProductLook {
    eProductType type;
    std::string_view icon;
    bool isTexture;
    bool showsCount;
};

constexpr ProductLook ProductLooks[] = {
    {eProductType::CRYSTAL, "Icon_Gem_01", false, true},
    {eProductType::AD_SKIP, "Itemicon_Ticket_AdSkip", false, true},
    {eProductType::GEAR, "Icon_Gear_01", false, true},
    {eProductType::GACHA_WEAPONE, "gacha_weapon_box", true, true},
    {eProductType::GACHA_CLIP, "gacha_clip_box", true, false},
    {eProductType::FREE_BOSS_KEY, "Icon_Key_01", false, true},
    {eProductType::CASH_BOSS_KEY, "Icon_Key_01", false, true},
    {eProductType::SURVIVOR_GACHA, "gacha_survivor_box", true, true},
};

}  // namespace

void Utility::SetAdsIcon(Image& icon) {
    const UserDataManager& user = UserDataManager::Instance();
    // The number of skip tickets matters only while `IsADS` holds; otherwise the removal icon is
    // shown whatever the count.
    const char* offerIcon = user.AdSkipCount() > 0 ? "Icon_Ticket_01" : "Icon_AD_01";
    Resource::SetImage(icon, eAtlasType::Common, user.IsADS() ? offerIcon : "Icon_ADRemove_01");
}

void Utility::SetGradeCard(Image& card, int grade) {
    // The zero is part of the name, not padding: grade 3 gives "grade_03".
    Resource::SetImage(card, eAtlasType::Item, fmt::format("grade_0{}", grade));
}

void Utility::GetRewardItemInfos(eRewardType type, std::string& icon) {
    switch (type) {
        case eRewardType::GEAR: icon = "Icon_Gear_01"; break;
        case eRewardType::CASH: icon = "Icon_Gem_01"; break;
        case eRewardType::GOLD: icon = "Icon_Gold_01"; break;
        case eRewardType::BOSS_KEY: icon = "Icon_Key_01"; break;
        case eRewardType::AD_SKIP: icon = "Icon_Ticket_01"; break;
        case eRewardType::AD_REMOVE: icon = "Icon_Package_01"; break;
        case eRewardType::PASS: icon = "Icon_Pass_Symbol_01"; break;
        case eRewardType::EVENT: icon = "Icon_Pass_Symbol_02"; break;
        case eRewardType::CLIP_STAGE: icon = "Icon_RandomClip_01"; break;
        default: Log::Error("unDefined Type {} ERROR!", EnumName(type));
    }
}

void Utility::TryGetProductItem(const ProductItemTableData& itemTable, int& rewardCount, std::string& icon,
                                eAtlasType& atlasType, std::string& survivorIconName) {
    const auto look = std::ranges::find(ProductLooks, itemTable.Type, &ProductLook::type);
    if (look != std::end(ProductLooks)) {
        icon = look->icon;
        if (look->isTexture) atlasType = eAtlasType::None;
        if (look->showsCount) rewardCount = itemTable.Value;
        return;
    }

    // `Value` is an amount for the products above but a row id for a costume. The row is fetched
    // before the type is checked, so it must not be used ahead of the next line.
    const auto* costume = TableManager::Instance().GetTable<CostumTableData>(itemTable.Value);
    if (itemTable.Type != eProductType::COSTUME || !costume) return;
    icon = costume->Icon;
    atlasType = eAtlasType::Costume;
    if (const auto* survivor = costume->Wearer()) survivorIconName = survivor->Icon;
}

void Utility::SetItemByProductTableData(UISlot_01& slot, const ProductItemTableData& itemTable) {
    // A count that stays 0 blanks the label, as for GACHA_CLIP, and the Common atlas serves the
    // table's icons that are not textures.
    int count = 0;
    std::string icon, survivorIcon;
    eAtlasType atlas = eAtlasType::Common;
    TryGetProductItem(itemTable, count, icon, atlas, survivorIcon);

    if (slot.Value) slot.Value->SetText(count > 0 ? ConvertMoney::Format(count) : "");
    if (atlas == eAtlasType::None) {
        Resource::SetUiTexture(*slot.Icon, icon);
    } else {
        Resource::SetImage(*slot.Icon, atlas, icon);
    }
    if (!slot.Bg) return;
    // Switched both ways, so that a slot filled again does not keep the survivor of its former
    // item.
    slot.Bg->GetNode().SetActive(!survivorIcon.empty());
    if (!survivorIcon.empty()) Resource::SetImage(*slot.Bg, eAtlasType::Common, survivorIcon);
}
