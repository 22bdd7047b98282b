/*
 * Fills the battle screen from the state of the fight and keeps it current through events. `Init`
 * chooses between the boss bar and the wave bar, and the choice kept in `IsBoss` later steers
 * `Release` and `RefreshLanguage`. `RefreshUI` writes the counters, deals the skill buttons and
 * subscribes; from then on the listeners update energy, dimming and the charge bar until `Release`
 * unsubscribes. Events find their button by `SlotNum`, the weapon id handed out in
 * `SetSkillSlots`. Taps on skills and on the energy offer are passed to `PlayManager`.
 */
#include "screens/battle/UIBattle.h"

#include "battle/flow/PlayManager.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Slider.h"
#include "framework/events/JobManager.h"
#include "framework/events/ObserverManager.h"
#include "framework/scenes/SceneLoadManager.h"
#include "framework/utility/ConvertMoney.h"
#include "player/UserDataManager.h"
#include "player/record/BattlePlayData.h"
#include "player/stats/PlayerCarInfo.h"
#include "player/stats/UserGunData.h"
#include "screens/battle/UIBoss.h"
#include "screens/battle/UISkillSlot.h"
#include "screens/battle/UIWave.h"
#include "screens/lobby/UIMission.h"
#include "ui/UIManager.h"
#include "ui/widgets/Activate.h"

namespace {

const RegisterComponent<UIBattle> UIBattleType("UIBattle");

const PlayerCarInfo& Car() {
    return *PlayManager::Instance().PlayerInfo;
}

// Null when the leader has no sub-weapon selected, so go through `IsSubWeapon` or a null check
// before using it.
const UserGunData* SubWeapon() {
    return Car().LeaderUnitInfo->SelectSubWeapon.get();
}

bool IsSubWeapon(int tid) {
    return SubWeapon() && SubWeapon()->TID() == tid;
}

// Dereferences the sub-weapon unchecked; both callers ask `IsSubWeapon` first. Energy equal to the
// cost is enough.
bool IsSubWeaponReady(float energy) {
    return !SubWeapon()->IsUsingSkill && energy >= static_cast<float>(SubWeapon()->EnergyCost());
}

/// The cheapest weapon of each kind on the car that has a skill, cheapest first.
std::vector<const WeaponData*> SkillWeapons() {
    std::vector<const WeaponData*> weapons;
    for (const auto& box : Car().BoxInfos) {
        const WeaponData* weapon = box->SelectWeapon.get();
        if (!weapon || !weapon->Skill_02) continue;
        if (const auto listed = std::ranges::find(weapons, weapon->TID(), &WeaponData::TID); listed != weapons.end()) {
            // On equal cost the weapon found first stays. A cheaper one replaces the listed one
            // and goes to the end: kind A at 30, B at 20, then A at 10 leaves B 20, A 10, which
            // the sort turns into A 10, B 20.
            if (weapon->EnergyCost() >= (*listed)->EnergyCost()) continue;
            weapons.erase(listed);
        }
        weapons.push_back(weapon);
    }
    // Stable, so kinds of equal cost keep the order in which they were listed.
    std::ranges::stable_sort(weapons, {}, &WeaponData::EnergyCost);
    return weapons;
}

/// The cost of the topmost weapon of that kind; 0 when there is none, or one of them is using its skill.
int RestingCost(int tid) {
    // Each match overwrites the cost, so the last box wins. One busy weapon ends the search with
    // 0, which `OnEnergy` takes as a sign to leave the button's dimming alone.
    int cost = 0;
    for (const auto& box : Car().BoxInfos) {
        if (!box->SelectWeapon || box->SelectWeapon->TID() != tid) continue;
        if (box->SelectWeapon->IsUsingSkill) return 0;
        cost = box->SelectWeapon->EnergyCost();
    }
    return cost;
}

/// The lowest weapon of that kind that is not using its skill, or null.
const WeaponData* FirstResting(int tid) {
    // Unlike in `RestingCost`, a busy weapon is passed over and does not rule out the others of
    // its kind.
    for (const auto& box : Car().BoxInfos) {
        const WeaponData* weapon = box->SelectWeapon.get();
        if (weapon && weapon->TID() == tid && !weapon->IsUsingSkill) return weapon;
    }
    return nullptr;
}

/// As in "1,234".
std::string EnergyText(float energy) {
    constexpr int GroupLength = 3;
    std::string text = std::to_string(std::lround(std::max(energy, 0.0f)));
    // `at` is signed so that it can fall below zero and end the loop. For 1234567 it is 4, then 1,
    // giving "1234,567" and then "1,234,567"; at -2 the loop stops. Working from the right keeps
    // the remaining positions valid.
    for (auto at = std::ssize(text) - GroupLength; at > 0; at -= GroupLength) text.insert(at, ",");
    return text;
}

void OpenOptions() {
    PlayManager::Instance().OnStopGame(true);
    UIManager::Instance().ActiveUI(eUIType::Option);
}

}  // namespace

void UIBattle::Init(const OpenData& data) {
    UIScreen::Init(data);
    // Set before the next line, which reads it to initialise just the bar that this scene uses.
    IsBoss->SetValue(SceneLoadManager::Instance().CurSceneType == eSceneType::Boss);
    IsBoss->Value() ? _UIBoss->Init() : Wave->Init();
}

void UIBattle::RefreshUI(const OpenData& data) {
    UIScreen::RefreshUI(data);
    const PlayManager& play = PlayManager::Instance();
    Gold->SetText(ConvertMoney::Format(play.InGameGetGold));
    _cownCash->SetText(ConvertMoney::Format(UserDataManager::Instance().Cash()));
    _mission->Set(UserDataManager::Instance().CurMissionData());
    // Every button dealt here starts dimmed, and stays so until an energy or skill event finds its
    // weapon affordable.
    SetSkillSlots();

    Listen(true);

    OwnEnergy->SetText(EnergyText(play.PlayData()->CurValue));
    AdsEnergy->SetText(ConvertMoney::Format(play.PlayData()->EnergyAdsRegen()));
    // Has to precede the `OnStopGame` call below, which pauses or plays the tween created here.
    // The other way round, the bar would run on in a stopped battle.
    RestartEnergyBar();
    // The battle may have been stopped while this screen was being loaded.
    OnStopGame(!JobManager::Instance().IsUpdate());
}

void UIBattle::Release() {
    UIScreen::Release();
    _mission->Release();
    // `UIWave` subscribes to an event of its own in `Init`; the boss bar does not, and needs no
    // counterpart.
    if (!IsBoss->Value()) Wave->Release();
    // The tween's callback holds a reference to the slider, so it must not outlive this screen.
    _energyTween.Kill();

    Listen(false);
}

void UIBattle::RefreshLanguage() {
    _mission->ResetTexts();
    IsBoss->Value() ? _UIBoss->ResetTexts() : Wave->ResetTexts();
}

bool UIBattle::IsDeactiveABB() {
    if (PlayManager::Instance().IsPlay()) OpenOptions();
    return false;
}

void UIBattle::OnClick(std::string_view key) {
    if (key == "Btn_option") {
        OpenOptions();
    } else if (key == "Energy") {
        // Outside of play the tap is dropped and the button stays. Once a tap counts, the button
        // is hidden, and this class does not show it again.
        if (!PlayManager::Instance().IsPlay()) return;
        PlayManager::Instance().OnAddAdsEnergy(AdsEnergyTf->Position());
        BtnAds->SetActive(false);
    } else {
        UIScreen::OnClick(key);
    }
}

void UIBattle::SetSkillSlots() {
    for (UISkillSlot* slot : SkillSlots) slot->SetActive(false);

    if (const UserGunData* gun = SubWeapon()) {
        // The first slot is kept for the sub-weapon. Without one it stays hidden, and the box
        // weapons still begin at the second.
        UISkillSlot& slot = *SkillSlots.front();
        slot.SetActive(true);
        slot.Init(gun->TID(), [](int tid) { PlayManager::Instance().OnUseUnitSkill(tid); });
        slot.Set(gun->Skill->Icon_Skill, gun->EnergyCost());
    }
    const std::vector<const WeaponData*> weapons = SkillWeapons();
    // Weapons beyond the slots get no button: six slots take five box weapons. As the list runs
    // from cheap to dear, the dearest are left out.
    for (size_t i = 0; i < weapons.size() && i + 1 < SkillSlots.size(); ++i) {
        UISkillSlot& slot = *SkillSlots[i + 1];
        slot.SetActive(true);
        slot.Init(weapons[i]->TID(), OnClickBoxSkill);
        slot.Set(weapons[i]->Skill_02->Icon_Skill, weapons[i]->EnergyCost());
    }

    Arranger::Arrange(*_skillRow);
    // Read after arranging, as the scale depends on the row's width. A row of 800 in a parent of
    // 600 is scaled to 0.75; a row that fits stays at 1 and is not enlarged.
    _skillRow->SetLocalScale(std::min(_skillRow->Parent()->Size().x / _skillRow->Size().x, 1.0f));
}

void UIBattle::OnClickBoxSkill(int tid) {
    PlayManager::Instance().OnUseBoxSkill(tid);
}

void UIBattle::RestartEnergyBar() {
    Slider& bar = *EnergySlider;
    const float seconds = PlayManager::Instance().PlayData()->EnergySeconds();
    // The old tween goes first, or two would move the same slider. The duration is read anew at
    // each restart, so a changed rate counts from the next point on.
    _energyTween.Kill();
    bar.SetValue(0);
    _energyTween = Tween::Value(bar, 0, 1, seconds, [&bar](float value) { bar.SetValue(value); }).SetEase(Ease::Linear);
}

void UIBattle::OnEnergy(bool isRegen, const std::shared_ptr<BattlePlayData>& data) {
    // Only regeneration starts the bar again; other changes of energy leave the point in progress
    // as it is.
    if (isRegen) RestartEnergyBar();
    const float energy = data->CurValue;
    OwnEnergy->SetText(EnergyText(energy));

    for (UISkillSlot* slot : SkillSlots) {
        if (IsSubWeapon(slot->SlotNum)) {
            slot->SetIsDim(!IsSubWeaponReady(energy));
        } else if (const int cost = RestingCost(slot->SlotNum); cost > 0) {
            slot->SetIsDim(energy < static_cast<float>(cost));
        }
    }
}

void UIBattle::OnSkill(int tid, int, bool isUse) {
    const float energy = PlayManager::Instance().PlayData()->CurValue;
    for (UISkillSlot* slot : SkillSlots) {
        if (slot->SlotNum != tid) continue;
        if (IsSubWeapon(tid)) {
            // A skill that starts dims the button whatever the energy. When it ends, the button
            // lights up only if the energy left covers the cost.
            slot->SetIsDim(isUse || !IsSubWeaponReady(energy));
        } else if (const WeaponData* weapon = FirstResting(tid)) {
            slot->SetIsDim(isUse || energy < static_cast<float>(weapon->EnergyCost()));
        }
    }
}

void UIBattle::OnActiveSkill(int tid, bool isEnable) {
    for (UISkillSlot* slot : SkillSlots) {
        // Hidden slots are searched too, so a button switched off here can be switched on again.
        // Only the first match changes, and the row is not rearranged.
        if (slot->SlotNum == tid) return slot->SetActive(isEnable);
    }
}

void UIBattle::OnStopGame(bool isStop) {
    // Pausing keeps the tween's progress, so the bar goes on from where it stood.
    isStop ? _energyTween.Pause() : _energyTween.Play();
}

void UIBattle::Listen(bool isListening) {
    // Adding and removing share this one list, so an event added here is also dropped in
    // `Release`.
    ObserverManager& events = ObserverManager::Instance();
    events.SetListener<eObserverType::Update_SKILL>(isListening, this, &UIBattle::OnSkill);
    events.SetListener<eObserverType::Active_SKILL>(isListening, this, &UIBattle::OnActiveSkill);
    events.SetListener<eObserverType::Update_Energy>(isListening, this, &UIBattle::OnEnergy);
    events.SetListener<eObserverType::StopGame>(isListening, this, &UIBattle::OnStopGame);
}

void UIBattle::Fields(FieldList& fields) {
    UIScreen::Fields(fields);
    fields("Gold", Gold);
    fields("AdsEnergy", AdsEnergy);
    fields("OwnEnergy", OwnEnergy);
    fields("CownCash", _cownCash);
    fields("GoldTf", GoldTf);
    fields("EnergyTf", EnergyTf);
    fields("AdsEnergyTf", AdsEnergyTf);
    fields("BtnAds", BtnAds);
    fields("EnergySlider", EnergySlider);
    // `SetSkillSlots` takes the front of this list unchecked when there is a sub-weapon, so it has
    // to hold at least one slot.
    fields.Required("SkillSlots", SkillSlots);
    fields("SkillRow", _skillRow);
    fields("IsBoss", IsBoss);
    fields("Wave", Wave);
    fields("UIBoss", _UIBoss);
    fields("Mission", _mission);
}
