/*
 * Keeps the purchase buttons over one car box in step with that box and the player's gold.
 * `RefreshUI` draws everything and then subscribes, so `BoxInfo` must be set before it runs;
 * `Release` unsubscribes. A gold event reaches `OnUpdateGold`, which mostly adjusts dimming, while
 * a weapon-slot event redraws the widget through `Set`. Clicks go to `PlayManager` or open a
 * popup, and `_worth` carries the box's last seen value between calls so that a purchase can be
 * answered with a motion.
 */
#include "ui/hud/UIWeaponGroupSlot.h"

#include "battle/flow/PlayManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "framework/events/ObserverManager.h"
#include "framework/utility/ConvertMoney.h"
#include "player/UserDataManager.h"
#include "player/stats/CarBoxInfo.h"
#include "player/stats/WeaponData.h"
#include "screens/collection/CollectionOpenData.h"
#include "screens/collection/survivors/SurvivorOpenData.h"
#include "tables/TableManager.h"
#include "ui/UIManager.h"
#include "ui/hud/BoxWidgetPanels.h"
#include "ui/widgets/Activate.h"
#include "ui/widgets/UIBtnInfo.h"
#include "units/car/BoxObject.h"

namespace {

const RegisterComponent<UIWeaponGroupSlot> UIWeaponGroupSlotType("UIWeaponGroupSlot");

int SeatPrice() {
    return TableManager::Instance().GetValueInt("BatchSurvivorCostValue");
}

}  // namespace

void UIWeaponGroupSlot::Init(const OpenData& data) {
    UIBaseHUD::Init(data);
    BatchObj->SetText(ConvertMoney::Format(SeatPrice()));
}

void UIWeaponGroupSlot::RefreshUI(const OpenData& data) {
    UIBaseHUD::RefreshUI(data);
    // Taken before `Set`, which ends in `AnswerPurchase`. A pooled widget may still hold the worth
    // of its former box, and a fresh one holds 0, so without this a box worth 300 could play
    // "Bought" on merely appearing.
    _worth = BoxInfo->BuyCostValue();
    Set();
    Listen(true);
}

void UIWeaponGroupSlot::Release() {
    UIBaseHUD::Release();
    if (ObserverManager::IsLoad()) Listen(false);
}

bool UIWeaponGroupSlot::IsStopUpdate() const {
    return !PlayManager::Instance().IsLobby() || BoxInfo->CurHp <= 0;
}

bool UIWeaponGroupSlot::IsTargetGone() const {
    return !BoxInfo->BoxObj;
}

void UIWeaponGroupSlot::MyUpdate() {
    // Without an object the last target stays, and `IsTargetGone` answers true.
    if (BoxInfo->BoxObj) TargetTf = BoxInfo->BoxObj->GetNode();
}

void UIWeaponGroupSlot::Set() {
    const int gold = PlayManager::Instance().GetOwnGold();
    IsBuy->SetValue(!BoxInfo->SelectWeapon);
    if (BoxInfo->SelectWeapon) {
        RefreshSeatButton(gold);
        RefreshWeaponSlot();
    } else {
        // Runs over the slots, not the offers, so that surplus slots are hidden: with three slots
        // and two offers, slot 2 is switched off and `GachaWeapons[2]` is not read.
        for (size_t i = 0; i < BuySlots.size(); ++i) {
            const bool isOffered = i < BoxInfo->GachaWeapons.size();
            BuySlots[i]->GetNode().SetActive(isOffered);
            if (isOffered) BuySlots[i]->Set(*BoxInfo->GachaWeapons[i], gold);
        }
    }
    RefreshBoxUpgrade(!BoxInfo->NextTable());
    AnswerPurchase();
}

void UIWeaponGroupSlot::RefreshWeaponSlot() {
    const WeaponData& weapon = *BoxInfo->SelectWeapon;
    // Leaves exactly one of the three panels on. With a `MaxUpgrade` of 5, an Exp of 4 shows
    // `WeaponExp`; at 5, `NeedEnchant` picks between the other two.
    const bool hasStepLeft = weapon.Exp() < weapon.LevelupTable->MaxUpgrade;
    WeaponExp->SetActive(hasStepLeft);
    WeaponLevel->SetActive(!hasStepLeft && !weapon.NeedEnchant());
    WeaponEnchant->SetActive(!hasStepLeft && weapon.NeedEnchant());

    if (hasStepLeft) {
        WeaponExp->Set(false, weapon.Level(), weapon.Exp(), TableManager::Instance().GetString("ATK"),
                       weapon.DefualtDamage(), static_cast<float>(BoxInfo->WeaponExpupCostValue()),
                       PlayManager::Instance().GetOwnGold());
    } else if (weapon.NeedEnchant()) {
        WeaponEnchant->Set(weapon);
    } else {
        WeaponLevel->Set(*BoxInfo);
    }
}

void UIWeaponGroupSlot::RefreshBoxUpgrade(bool isMax) {
    const BoxTableData* next = BoxInfo->NextTable();
    // `next` is null when no further level exists, and the price passed is then 0.
    BoxUpgrade->Set(isMax, BoxInfo->Table->Level, TableManager::Instance().GetString("HP"), BoxInfo->MaxHp(),
                    next ? static_cast<float>(next->NeedGold) : 0, PlayManager::Instance().GetOwnGold());
}

void UIWeaponGroupSlot::RefreshSeatButton(int ownGold) {
    const PlayManager& play = PlayManager::Instance();
    const bool hasCrew = UserDataManager::Instance().OwnUnitCount() >= 2;
    BatchObj->SetActive(hasCrew && !play.IsFullBatchSurvivor() && BoxInfo->BatchSurvivorTID <= 0);
    // Gold equal to the price is enough: at a price of 100, 100 does not dim the button and 99
    // does.
    BatchObj->SetIsDim(ownGold < SeatPrice() || !play.IsEmptyBatchSurvivor());
}

void UIWeaponGroupSlot::OnUpdateGold(int ownGold) {
    if (BoxInfo->SelectWeapon) {
        WeaponExp->SetIsDim(ownGold < BoxInfo->WeaponExpupCostValue());
        WeaponLevel->SetIsDim(ownGold < BoxInfo->WeaponLevelupCostValue());
        RefreshSeatButton(ownGold);
    } else {
        // Slots past the offers are hidden and have no weapon to compare with, hence the smaller
        // of the two counts.
        for (size_t i = 0; i < std::min(BuySlots.size(), BoxInfo->GachaWeapons.size()); ++i) {
            BuySlots[i]->SetIsDim(ownGold < BoxInfo->GachaWeapons[i]->NeedGold);
        }
    }
    const BoxTableData* next = BoxInfo->NextTable();
    BoxUpgrade->SetIsDim(next && ownGold < next->NeedGold);
}

void UIWeaponGroupSlot::OnClick(std::string_view key) {
    // It is taken off the screen at the end of the frame in which its box or the lobby went.
    if (IsStopUpdate()) return;

    PlayManager& play = PlayManager::Instance();
    if (key == "Select_0" || key == "Select_1" || key == "Select_2") {
        // The exact matches above guarantee a last character from '0' to '2', so "Select_2" gives
        // index 2.
        play.OnSelectWeapon(key.back() - '0', BoxInfo);
    } else if (key == "Upgrade_Btn") {
        if (play.OnWeaponExpUp(BoxInfo)) RefreshWeaponSlot();
    } else if (key == "Levelup_Btn") {
        if (!play.OnWeaponLevelup(BoxInfo)) return;
        RefreshWeaponSlot();
        RefreshBoxUpgrade(BoxInfo->Table->Level >= BoxInfo->MaxLv);
    } else if (key == "Box") {
        play.OnUpgradeBox(BoxInfo);
        RefreshBoxUpgrade(BoxInfo->Table->Level >= BoxInfo->MaxLv);
    } else if (key == "Enchant_Btn") {
        UIManager::Instance().ActiveUI(eUIType::PopupWeaponAbility,
                                       WeaponAbility::Data{.WeaponData = BoxInfo->SelectWeapon->UserWeaponData});
    } else if (key == "Survivor_Btn") {
        UIManager::Instance().ActiveUI(eUIType::SelectSurvivor, SelectSurvivor::Data{.Box = BoxInfo});
    }
    AnswerPurchase();
}

void UIWeaponGroupSlot::AnswerPurchase() {
    const float worth = BoxInfo->BuyCostValue();
    // The new worth is stored whether it rose or fell, so one gain plays once. From 300 to 500
    // triggers, a second look at 500 does not, and a drop to 200 is silent but becomes the base
    // for the next gain.
    if (worth > std::exchange(_worth, worth)) _motion->SetTrigger("Bought");
}

void UIWeaponGroupSlot::Listen(bool isListening) {
    ObserverManager& events = ObserverManager::Instance();
    events.SetListener<eObserverType::Update_GOLD>(isListening, this, &UIWeaponGroupSlot::OnUpdateGold);
    events.SetListener<eObserverType::Update_HUD_WeaponSlot>(isListening, this, &UIWeaponGroupSlot::Set);
}

void UIWeaponGroupSlot::Fields(FieldList& fields) {
    UIBaseHUD::Fields(fields);
    fields("IsBuy", IsBuy);
    fields("BuySlots", BuySlots);
    fields("BoxUpgrade", BoxUpgrade);
    fields("WeaponExp", WeaponExp);
    fields("WeaponLevel", WeaponLevel);
    fields("WeaponEnchant", WeaponEnchant);
    fields("BatchObj", BatchObj);
    fields("Motion", _motion);
}
