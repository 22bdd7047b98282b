/*
 * Drives the page of one owned survivor, from the voice line and the model down to the level-up
 * and leader buttons. RefreshUI picks the survivor and SetTarget redraws the page for them; Step
 * ends in the same SetTarget when an arrow moves to a neighbour. Button presses reach OnClick as
 * string keys, while changes to clips and costumes arrive through two observer events. `_target`
 * and `_curType` together name the stored list order, so StoreSort has to run before either of
 * them changes.
 */
#include "screens/collection/survivors/UISurvivorInfo.h"

#include "battle/flow/PlayManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "framework/events/ObserverManager.h"
#include "framework/options/LocalGameData.h"
#include "framework/sound/GameSoundManager.h"
#include "framework/utility/ConvertMoney.h"
#include "player/UserDataManager.h"
#include "player/stats/CarBoxInfo.h"
#include "player/stats/PlayerUnitInfo.h"
#include "screens/collection/ClipSlots.h"
#include "screens/collection/CollectionOpenData.h"
#include "screens/collection/CostumeSlots.h"
#include "screens/collection/ItemScrolls.h"
#include "screens/collection/survivors/SurvivorView.h"
#include "screens/lobby/UILobby.h"
#include "tables/TableManager.h"
#include "ui/UIManager.h"
#include "ui/widgets/Activate.h"
#include "ui/widgets/UIBtnInfo.h"
#include "units/car/BoxObject.h"

namespace {

const RegisterComponent<UISurvivorInfo> UISurvivorInfoType("UISurvivorInfo");

constexpr int LeftClipSlots = 3;

// Only the accepting button has an action; cancelling passes a null callback. `question` is
// finished text, while `okKey` is still to be looked up.
void Ask(std::string question, std::string_view okKey, UIManager::Callback onOk) {
    const TableManager& tables = TableManager::Instance();
    UIManager::Instance().ActiveNotice(std::move(question), tables.GetString(okKey), std::move(onOk),
                                       tables.GetString("POPUP_CANCEL"), nullptr);
}

}  // namespace

void UISurvivorInfo::Init(const OpenData& data) {
    UIScreen::Init(data);
    _costumScroll->Init(nullptr);
    _clipScroll->Init(nullptr);
    // Reads `_target` at each call, so the clip list follows the survivor when Step or RefreshUI
    // changes it without another Init.
    _clipScroll->TargetGroupID = [this] { return _target->Table->GroupID; };
    _clipEquipSlot->SetActive(false);
    for (int i = 0; i < std::ssize(_costumeSlots); ++i) {
        _costumeSlots[i]->Init(i, [this](int num) { OnClickEquipCostumSlot(num); });
    }
}

void UISurvivorInfo::RefreshUI(const OpenData& data) {
    UIScreen::RefreshUI(data);
    // Saves the order under the survivor shown so far, before `_target` is replaced below. On the
    // first opening there is no survivor yet and nothing is stored.
    StoreSort();
    // Opening data of another type leaves the earlier survivor in place, so the page can be
    // redrawn without naming one.
    if (const auto* info = data.As<SurvivorInfo::Data>()) _target = info->Target;
    if (!_target) return;

    const auto& crew = UserDataManager::Instance().OwnUnits();
    const auto place = std::ranges::find(crew, _target->TID, &PlayerUnitInfo::TID);
    if (place != crew.end()) _selectSurvivor = static_cast<int>(place - crew.begin());
    BtnArrowObj->SetActive(crew.size() > 1);
    SetTarget();

    Listen(true);
}

void UISurvivorInfo::Release() {
    UIScreen::Release();
    StoreSort();
    _costumScroll->Release();
    _clipScroll->Release();
    SurvivorView::Release(_leaderModel);

    Listen(false);
}

bool UISurvivorInfo::Play(Node* anim, bool isFirst, bool isForward) {
    // Played backward, the list of the open tab is hidden before the tween begins; OnTap has
    // already hidden the other one.
    if (!isForward) (_curType == eTapType::CLIP ? _clipScroll->GetNode() : _costumScroll->GetNode()).SetActive(false);
    return UIScreen::Play(anim, isFirst, isForward);
}

void UISurvivorInfo::OnClick(std::string_view key) {
    if (key == "Costum" || key == "Clip") {
        OpenTab(key == "Clip" ? eTapType::CLIP : eTapType::COSTUM);
    } else if (key == "Sort") {
        NextSort();
    } else if (key == "Left" || key == "Right") {
        Step(key == "Left" ? -1 : 1);
    } else if (key == "Levelup") {
        LevelUp();
    } else if (key == "Leader") {
        MakeLeader();
    } else if (key == "AutoEquip") {
        AutoEquip();
    } else if (key == "Engraft") {
        if (UserDataManager::Instance().IsCanClipEngraft()) UIManager::Instance().ActiveUI(eUIType::EngraftClip);
    } else if (key == "Detail") {
        UIManager::Instance().ActiveUI(eUIType::SurvivorDetail, SurvivorDetail::Data{.Target = _target});
    } else if (key == "TOUCH") {
        GameSoundManager::Instance().Play2DCharSound(_target->Table->Sound_02);
    } else {
        UIScreen::OnClick(key);
    }
}

void UISurvivorInfo::OnClickEquipClipSlot(int idx) {
    // `idx` is the place in EquipClipUUIDs that RefreshEquipClipSlots gave the slot. A place
    // without an owned clip opens nothing.
    const auto clip = UserDataManager::Instance().GetOwnClipData(_target->EquipClipUUIDs[idx]);
    if (!clip) return;
    UIManager::Instance().ActiveUI(eUIType::Clip,
                                   Clip::Data{.SelectTargetGroupID = _target->Table->GroupID, .Target = clip});
}

void UISurvivorInfo::OnClickEquipCostumSlot(int num) {
    const CostumTableData* worn = num == 0 ? _target->HeadTable() : _target->BodyTable();
    // The default costume opens nothing when its slot is tapped.
    if (worn->UnlockType == eUnlockType::DEFAULT) return;
    UIManager::Instance().ActiveUI(eUIType::Costume,
                                   Costume::Data{.TargetGroupID = _target->Table->GroupID, .Table = worn});
}

// The hidden list is left alone: sorting it would clear the new marks of things that nobody has seen.

void UISurvivorInfo::OnEventClipUpdate() {
    RefreshEquipClipSlots();
    if (_curType == eTapType::CLIP) SortList();
}

void UISurvivorInfo::OnEventCostumUpdate() {
    RefreshOutfit();
    if (_curType == eTapType::COSTUM) SortList();
}

// Redraws the page for whoever `_target` now is. OnTap reads back the order stored for that
// survivor, so the former one's must have been saved by then.
void UISurvivorInfo::SetTarget() {
    GameSoundManager::Instance().Play2DCharSound(_target->Table->Sound_02);
    _name->SetText(TableManager::Instance().GetString(_target->Table->Name));
    RefreshOutfit();
    RefreshEquipClipSlots();
    OnTap();
    SetExp();
}

void UISurvivorInfo::RefreshEquipClipSlots() {
    _btnEngraft->SetIsDim(!UserDataManager::Instance().IsCanClipEngraft());
    const auto click = [this](int idx) { OnClickEquipClipSlot(idx); };
    for (int i = 0; i < std::ssize(_target->EquipClipUUIDs); ++i) {
        // With six places, indices 0 to 2 go to the left parent and 3 to 5 to the right one.
        Node& side = i < LeftClipSlots ? *_leftEquipParent : *_rightEquipParent;
        Utility::CreateUISlots(_equipSlots, *_clipEquipSlot, side, i, click).SetEquip(*_target, i);
    }
}

void UISurvivorInfo::RefreshOutfit() {
    SurvivorView::Show(_leaderModel, *_leaderTf, *_target);
    SurvivorView::SetBonuses(*_curATK, _target->TotalAddATK(), *_curHP, _target->TotalAddHP());
    // `at` throws unless both slots were laid out, the head first and the body second.
    // OnClickEquipCostumSlot relies on the same order.
    _costumeSlots.at(0)->SetEquip(_target->HeadTable());
    _costumeSlots.at(1)->SetEquip(_target->BodyTable());
    // The cash is written here as well, so LevelUp and costume changes bring it up to date through
    // this method.
    _ownCash->SetText(ConvertMoney::Format(UserDataManager::Instance().Cash()));
}

// Kept apart from SetTarget so that LevelUp can refresh the level, the cards and the buttons
// without playing the voice or reloading the order.
void UISurvivorInfo::SetExp() {
    const UserDataManager& user = UserDataManager::Instance();
    _isMax->SetValue(_target->IsMaxLv());
    _lvValue->SetText(SurvivorView::LevelText(_target->Level));
    SurvivorView::SetCards(*_expSlider, *_expValue, *_target);
    _btnLvup->SetIsDim(!user.IsCanUnitLvup(_target));
    _btnLeader->SetIsDim(user.IsLeaderUnit(_target->TID));
}

void UISurvivorInfo::Step(int direction) {
    const auto& crew = UserDataManager::Instance().OwnUnits();
    const int count = static_cast<int>(crew.size());
    StoreSort();
    // The count is added because `%` keeps a negative sign in C++: with four survivors, left from
    // 0 gives (0 - 1 + 4) % 4 = 3, and right from 3 gives (3 + 1 + 4) % 4 = 0.
    _selectSurvivor = (_selectSurvivor + direction + count) % count;
    _target = crew[_selectSurvivor];
    SetTarget();
}

void UISurvivorInfo::LevelUp() {
    UnitLvupData result;
    // UnitLevelup fills `result` for the result screen. When it fails, the page stays as it was
    // and no screen opens.
    if (!UserDataManager::Instance().UnitLevelup(_target->Table->GroupID, result)) return;
    SetExp();
    RefreshOutfit();
    OnEventClipUpdate();
    UIManager::Instance().ActiveUI(eUIType::SurvivorLvupResult, Lvups::Data{.Results = {result}});
}

// Changes the leader at once only for a survivor found in neither kind of box. For the other two
// cases the player is asked first, and accepting runs a different action instead of ChangeLeader.
void UISurvivorInfo::MakeLeader() {
    const TableManager& tables = TableManager::Instance();
    if (const auto seat = PlayManager::Instance().GetBoxInfoBySurvivorTID(_target->TID)) {
        Ask(tables.GetString("POPUP_DESC_01"), "POPUP_OK_01", Owned(*this, [this, seat] {
                UIManager::Instance().ClearABB();
                DeactiveUI(true);
                UIManager::Instance().ActiveUI(eUIType::Lobby, Lobby::Data{.PageType = ePartsType::BATTLE});
                // Tested when the player accepts, not when the question is asked, and after the
                // lobby has been opened on its battle page.
                if (seat->BoxObj) LocalGameData::DestroyTargetTween(seat->BoxObj->GetNode());
            }));
    } else if (const auto bossSeat = PlayManager::Instance().GetBossDataBoxInfo(_target->TID)) {
        Ask(tables.GetString("POPUP_DESC_02", ConvertMoney::Format(bossSeat->BuyCostValue())), "POPUP_OK_02",
            Owned(*this, [bossSeat] { PlayManager::Instance().OnTrashByBossScene(bossSeat); }));
    } else {
        UserDataManager::Instance().ChangeLeader(_target->TID);
        GameSoundManager::Instance().Play2DCharSound(_target->Table->Sound_01);
        // Gives the button the state that SetExp would give it for the new leader, without
        // redrawing the rest.
        _btnLeader->SetIsDim(true);
    }
}

// Adds and removes both handlers in one place, so RefreshUI and Release cover the same events.
void UISurvivorInfo::Listen(bool isListening) {
    ObserverManager& events = ObserverManager::Instance();
    events.SetListener<eObserverType::Update_Costume>(isListening, this, &UISurvivorInfo::OnEventCostumUpdate);
    events.SetListener<eObserverType::Update_Clip>(isListening, this, &UISurvivorInfo::OnEventClipUpdate);
}

// The two sort faces are spread over flat keys. Only the second has icons, since SetSort draws
// weapons on that face alone.
void UISurvivorInfo::Fields(FieldList& fields) {
    UIScreen::Fields(fields);
    fields("CostumScroll", _costumScroll);
    fields("ClipScroll", _clipScroll);
    fields("ExpValue", _expValue);
    fields("LvValue", _lvValue);
    fields("OwnCash", _ownCash);
    fields("CurATK", _curATK);
    fields("CurHP", _curHP);
    fields("Name", _name);
    fields("ExpSlider", _expSlider);
    fields("IsClipTap", _isClipTap);
    fields("IsCostumeTap", _isCostumeTap);
    fields("BtnLeader", _btnLeader);
    fields("BtnEngraft", _btnEngraft);
    fields("BtnLvup", _btnLvup);
    fields("IsMax", _isMax);
    fields("LeaderTf", _leaderTf);
    fields("LeftEquipParent", _leftEquipParent);
    fields("RightEquipParent", _rightEquipParent);
    fields("ClipEquipSlot", _clipEquipSlot);
    fields("CostumeSlots", _costumeSlots);
    fields("BtnArrowObj", BtnArrowObj);
    fields("Sort01Obj", _sort_01.Obj);
    fields("Sort01Text", _sort_01.Text);
    fields("Sort02Obj", _sort_02.Obj);
    fields("Sort02Text", _sort_02.Text);
    fields("Sort02Icons", _sort_02.Icons);
}
