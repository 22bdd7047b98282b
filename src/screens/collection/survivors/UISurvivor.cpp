/*
 * Runs the lobby's survivor tab and keeps it in step with the player's data. `RefreshUI` draws
 * everything by calling the same handlers that later serve the events, and then starts listening;
 * `Release` stops that. The handlers build on each other: a clip update leads to a survivor
 * update, which leads to `RefreshCards`, while the guns and the leader's model have a path of
 * their own. Clicks mostly open other screens, except for the level-up button, which changes the
 * player's data first.
 */
#include "screens/collection/survivors/UISurvivor.h"

#include "battle/flow/PlayManager.h"
#include "engine/widgets/Label.h"
#include "framework/assets/Resource.h"
#include "framework/events/ObserverManager.h"
#include "player/UserDataManager.h"
#include "player/record/UserDatas.h"
#include "player/stats/ClipData.h"
#include "player/stats/PlayerUnitInfo.h"
#include "player/stats/UserGunData.h"
#include "screens/collection/CollectionOpenData.h"
#include "screens/collection/ItemScrolls.h"
#include "screens/collection/survivors/SurvivorOpenData.h"
#include "screens/collection/survivors/SurvivorView.h"
#include "tables/TableManager.h"
#include "ui/UIManager.h"
#include "ui/lists/ItemSlots.h"
#include "ui/widgets/UIBtnInfo.h"
#include "ui/widgets/UIReddot.h"

namespace {

const RegisterComponent<UISurvivor> UISurvivorType("UISurvivor");

// Any index other than 0 means the sub-weapon. Both guns are taken to be equipped, as the result
// is dereferenced at once.
const UserGunData& EquippedGun(int idx) {
    const UserDataManager& user = UserDataManager::Instance();
    return *(idx == 0 ? user.GetEquipGunData() : user.GetEquipSubWeaponData());
}

}  // namespace

void UISurvivor::Init(const OpenData& data) {
    UIBaseScroll::Init(data);
    Weapons->Init(nullptr);
    for (int i = 0; i < std::ssize(EquipWeapons); ++i) {
        // The number given here decides which gun a cell stands for, so `EquipWeapons` has to list
        // the main gun's cell first.
        EquipWeapons[i]->Init(i, [this](int idx) { OnClickEquipWeapon(idx); });
    }
}

void UISurvivor::RefreshUI(const OpenData& data) {
    UIBaseScroll::RefreshUI(data);
    // Must be loaded before the handlers run, since `OnEventClipUpdate` ends in `RefreshCards`,
    // which sizes the scroll by it.
    _items = TableManager::Instance().GetAllTableData<SurvivorTableData>();
    OnEventUpdateGuns();
    OnEventClipUpdate();

    Listen(true);
}

void UISurvivor::Release() {
    UIBaseScroll::Release();
    SurvivorView::Release(LeaderModel);

    // Without this, a gun event would still reach `OnEventUpdateGuns`, which would fetch a new
    // model for the handle just emptied.
    Listen(false);
}

void UISurvivor::DeactiveUI(bool isPlayAni) {
    UIBaseScroll::DeactiveUI(isPlayAni);
    PlayManager::Instance().RefreshUnis();
}

void UISurvivor::OnSetSlot(UISurvivorSlot& slot, int num) {
    if (const auto unit = UserDataManager::Instance().GetUnitInfo(_items[num]->ID)) {
        // The clip flag is the same for all owned cards, so one clip not yet looked at lights the
        // dot on each of them.
        slot.Set(_newRedDot, *unit);
    } else {
        slot.Set(*_items[num]);
    }
}

void UISurvivor::OnClickSlot(int idx) {
    // A card of someone who has not joined does not react.
    if (const auto unit = UserDataManager::Instance().GetUnitInfo(_items[idx]->ID)) {
        UIManager::Instance().ActiveUI(eUIType::PopupSurvivorInfo, SurvivorInfo::Data{.Target = unit});
    }
}

void UISurvivor::OnClickEquipWeapon(int idx) {
    // The gun is looked up at the time of the click, so the screen opens on what is equipped now.
    UIManager::Instance().ActiveUI(eUIType::Gun, Gun::Data{.Target = EquippedGun(idx).Table});
}

void UISurvivor::OnClick(std::string_view key) {
    if (key == "AutoLvup") {
        LevelUpAll();
    } else if (key == "AutoEngraft") {
        if (UserDataManager::Instance().IsCanClipEngraft()) UIManager::Instance().ActiveUI(eUIType::EngraftClip);
    } else if (key == "ClipCollection") {
        UIManager::Instance().ActiveUI(eUIType::ClipCollection);
    } else {
        UIBaseScroll::OnClick(key);
    }
}

void UISurvivor::LevelUpAll() {
    const std::vector<UnitLvupData> results = UserDataManager::Instance().AllUnitLevelup();
    // When nobody could level up, neither the cards nor the result popup need to change.
    if (results.empty()) return;
    // The cards are brought up to date first, so they already show the new levels behind the
    // popup.
    RefreshCards();
    UIManager::Instance().ActiveUI(eUIType::SurvivorLvupResult, Lvups::Data{.Results = results});
}

void UISurvivor::RefreshCards() {
    RefreshScroll(static_cast<int>(_items.size()));
    // Dim while no survivor can gain even one level.
    _btnAutoLv->SetIsDim(!UserDataManager::Instance().IsCanUnitLvupByOne());
}

void UISurvivor::OnEventUpdateSurvivor() {
    // Has to be read before the cards are refilled, because `OnSetSlot` hands it to each owned
    // one.
    _newRedDot = UIReddot::IsRedDot(eRedDotType::CLIP_NEW);
    RefreshCards();
}

void UISurvivor::OnEventClipUpdate() {
    const UserDataManager& user = UserDataManager::Instance();
    _btnAutoEngraft->SetIsDim(!user.IsCanClipEngraft());
    // One owned clip for which `IsFirstGetClip` gives more than 0 is enough to show the dot; with
    // no clips it stays hidden.
    _clipCollectionRedDot->SetActive(std::ranges::any_of(
        user.UserData->OwnClipDatas, [](const auto& clip) { return ClipData::IsFirstGetClip(clip->TID()) > 0; }));
    // The cards show equipped clips and the dot for new ones, so a clip update has to redraw them
    // too.
    OnEventUpdateSurvivor();
}

void UISurvivor::OnEventUpdateGuns() {
    // The model carries the equipped gun, so it is dressed again whenever the guns are redrawn.
    SurvivorView::Show(LeaderModel, *_leaderTf, *UserDataManager::Instance().GetLeaderUnitInfo());
    for (UIIconAndTextSlot* cell : EquipWeapons) {
        const UserGunData& gun = EquippedGun(cell->SlotNum);
        Resource::SetImage(*cell->Icon, eAtlasType::Weapons, gun.Table->Icon_Weapon);
        cell->Value->SetText(SurvivorView::LevelText(gun.Level()));
        cell->RedDot->Refresh();
    }
    Weapons->RefreshUI(nullptr);
}

// Unlike a mere gun level, a change of gun redraws the cards as well, whose models hold the
// equipped gun.
void UISurvivor::OnEventChangeGuns() {
    OnEventUpdateGuns();
    RefreshCards();
}

// Adds or removes the same four handlers, which keeps both directions in step; a new event belongs
// in this list. A costume update redraws the cards, a clip update the cards and the clip buttons,
// a gun level the leader and the guns, and a gun change both guns and cards.
void UISurvivor::Listen(bool isListening) {
    ObserverManager& events = ObserverManager::Instance();
    events.SetListener<eObserverType::Update_Costume>(isListening, this, &UISurvivor::OnEventUpdateSurvivor);
    events.SetListener<eObserverType::Update_Clip>(isListening, this, &UISurvivor::OnEventClipUpdate);
    events.SetListener<eObserverType::Update_GunLevel>(isListening, this, &UISurvivor::OnEventUpdateGuns);
    events.SetListener<eObserverType::Update_GunChange>(isListening, this, &UISurvivor::OnEventChangeGuns);
}

void UISurvivor::Fields(FieldList& fields) {
    UIBaseScroll::Fields(fields);
    fields("LeaderTf", _leaderTf);
    fields("Weapons", Weapons);
    fields("BtnAutoLv", _btnAutoLv);
    fields("BtnAutoEngraft", _btnAutoEngraft);
    fields("ClipCollectionRedDot", _clipCollectionRedDot);
    fields("EquipWeapons", EquipWeapons);
}
