// Buying and raising the boxes' weapons.

#include "battle/flow/BattleScreens.h"
#include "battle/flow/BoxObjects.h"
#include "battle/flow/PlayManager.h"
#include "engine/host/Random.h"
#include "framework/events/ObserverManager.h"
#include "player/UserDataManager.h"
#include "player/stats/PlayerCarInfo.h"
#include "services/MyAnalytics.h"

namespace {

// Buys a weapon for a box and raises its experience and level, all for gold in the lobby. Each new
// level comes with an enhancement. If a higher weapon of the same kind already chose one at that
// level, OnWeaponLevelup takes the same and finishes at once. Otherwise it opens a choice:
// OnGachaEnhance draws what is offered, and OnSelectEnhance takes the payment and raises the
// level.
constexpr size_t ChoiceCount = 2;

bool HasEnhancement(const WeaponData& weapon, int enhanceTID) {
    return std::ranges::find(weapon.SelectEnhanceTIDs, enhanceTID) != weapon.SelectEnhanceTIDs.end();
}

// Lists the rows for this weapon that it has not chosen yet. An empty list counts as the maximum
// in OnWeaponLevelup, whatever the level.
std::vector<const EnhanceAbilityTableData*> OpenEnhancements(const WeaponData& weapon) {
    return TableManager::Instance().GetSearchListcsTable<EnhanceAbilityTableData>(
        [&](const auto& row) { return row.WeaponID == weapon.TID() && !HasEnhancement(weapon, row.ID); });
}

/// What a higher weapon of the same kind chose when it left this weapon's level, or null.
const EnhanceAbilityTableData* EnhancementToFollow(const CarBoxList& boxes, const WeaponData& weapon) {
    // Choices are looked up by the level that was left, counted from 0. A weapon at level 2 reads
    // entry 1 of a level 4 model, the choice made on leaving level 2.
    const auto step = static_cast<size_t>(weapon.Level() - 1);
    for (const auto& box : boxes) {
        const WeaponData* model = box->SelectWeapon.get();
        // Only a strictly higher level will do, which also keeps the weapon from being its own
        // model.
        if (!model || model->TID() != weapon.TID() || model->Level() <= weapon.Level()) continue;
        // A model may have fewer choices than its level suggests; it is passed over and the next
        // boxes are tried.
        if (step >= model->SelectEnhanceTIDs.size()) continue;
        return TableManager::Instance().GetTable<EnhanceAbilityTableData>(model->SelectEnhanceTIDs[step]);
    }
    return nullptr;
}

bool IsAtLevelCap(const WeaponData& weapon) {
    return weapon.Level() >= weapon.UserWeaponData->MaxLevel();
}

void RaiseLevel(CarBoxInfo& box, const EnhanceAbilityTableData* enhancement) {
    WeaponData& weapon = *box.SelectWeapon;
    const std::string& oldModel = weapon.ModelPath();
    // The level first: an extra level that the enhancement grants is not the one that was just paid for.
    weapon.Levelup();
    weapon.OnSelectEnhance(enhancement);
    if (weapon.ModelPath() != oldModel) BoxObjects::MountWeapon(box);
}

void AnnounceWeaponChange() {
    ObserverManager::Instance().OnEvent<eObserverType::Update_HUD_WeaponSlot>();
}

}  // namespace

void PlayManager::OnSelectWeapon(int num, const std::shared_ptr<CarBoxInfo>& boxInfo) {
    // A box that already has a weapon keeps it, and a number outside the offers is ignored, all
    // before any gold is spent.
    if (boxInfo->SelectWeapon || num < 0 || num >= std::ssize(boxInfo->GachaWeapons)) return;
    const WeaponTableData* table = boxInfo->GachaWeapons[num];
    const auto owned = UserDataManager::Instance().GetUserWeaponData(table);
    if (!owned || !TryPay(table->NeedGold)) return;

    boxInfo->SelectWeapon = std::make_shared<WeaponData>(table->NeedGold, boxInfo->BoxNum, owned);
    BoxObjects::MountWeapon(*boxInfo);
    AnnounceWeaponChange();
    MyAnalytics::Log(fmt::format("BatchWeapon_{}", table->ID));
}

bool PlayManager::OnWeaponExpUp(const std::shared_ptr<CarBoxInfo>& boxInfo) {
    WeaponData& weapon = *boxInfo->SelectWeapon;
    if (weapon.Exp() >= weapon.LevelupTable->MaxUpgrade) {
        ShowAtMaximum();
        return false;
    }
    // Held in a local so that the sum charged and the sum recorded below are the same, whatever
    // Expup does to the cost.
    const int price = boxInfo->WeaponExpupCostValue();
    if (!TryPay(price)) return false;

    weapon.TotalUseGoldValue += static_cast<float>(price);
    weapon.Expup();
    PlayUpgradeSound();
    return true;
}

bool PlayManager::OnWeaponLevelup(const std::shared_ptr<CarBoxInfo>& boxInfo) {
    WeaponData& weapon = *boxInfo->SelectWeapon;
    if (IsAtLevelCap(weapon) || OpenEnhancements(weapon).empty()) {
        ShowAtMaximum();
        return false;
    }
    const int price = boxInfo->WeaponLevelupCostValue();
    // Only asks whether the price can be met. If the player still has to choose, nothing is taken
    // yet, and OnSelectEnhance charges once the choice is made.
    if (!CanPay(price)) return false;

    const EnhanceAbilityTableData* enhancement = EnhancementToFollow(PlayerInfo->BoxInfos, weapon);
    if (!enhancement) {
        BattleScreens::OpenEnhance(boxInfo);
        // True means that the request was accepted; the level has not risen yet.
        return true;
    }
    weapon.TotalUseGoldValue += static_cast<float>(price);
    AddGold(static_cast<float>(-price));
    RaiseLevel(*boxInfo, enhancement);
    PlayUpgradeSound();
    return true;
}

std::vector<const EnhanceAbilityTableData*> PlayManager::OnGachaEnhance(const std::shared_ptr<WeaponData>& weapon,
                                                                        bool& isReroll) const {
    std::vector<const EnhanceAbilityTableData*> candidates = OpenEnhancements(*weapon);
    // Must be counted before the draw, which empties the list. Three candidates leave one over for
    // another draw, while two are both shown and leave nothing new.
    isReroll = candidates.size() > ChoiceCount;

    std::vector<const EnhanceAbilityTableData*> choices;
    while (choices.size() < ChoiceCount && !candidates.empty()) {
        const auto drawn = candidates.begin() + Random::Range(0, static_cast<int>(candidates.size()));
        choices.push_back(*drawn);
        // Removed once drawn, so the same enhancement is not offered twice. With a single
        // candidate the result has one entry, and with none it is empty.
        candidates.erase(drawn);
    }
    return choices;
}

void PlayManager::OnSelectEnhance(const std::shared_ptr<CarBoxInfo>& boxInfo,
                                  const EnhanceAbilityTableData* selectTable) {
    const WeaponData& weapon = *boxInfo->SelectWeapon;
    // Tested again, as the weapon may have changed since the choice was opened. A second selection
    // of the same enhancement ends here and is not charged.
    if (IsAtLevelCap(weapon) || HasEnhancement(weapon, selectTable->ID)) return;
    if (!TryPay(boxInfo->WeaponLevelupCostValue())) return;

    RaiseLevel(*boxInfo, selectTable);
    AnnounceWeaponChange();
}
