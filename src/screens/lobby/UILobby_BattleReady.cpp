/*
 * Shows the battle tab for a stage or for a boss, and turns its buttons into calls on the battle,
 * the player's data and the popups. `Init` picks the row that prices the add-box button, so it has
 * to run before `RefreshUI`. `RefreshUI` fills the labels, registers the listeners and starts two
 * countdowns that rearm themselves. Between refreshes, events set off the motions and update the
 * dimming, and the add-box button follows the car after each frame. `Release` takes the listeners
 * off again.
 */
#include "screens/lobby/UILobby_BattleReady.h"

#include "battle/field/CameraObject.h"
#include "battle/flow/PlayManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/time/Timers.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "framework/events/ObserverManager.h"
#include "framework/options/LocalGameData.h"
#include "framework/scenes/SceneLoadManager.h"
#include "framework/utility/ConvertMoney.h"
#include "framework/utility/Utility.h"
#include "player/Lookup.h"
#include "player/UserDataManager.h"
#include "player/clock/ServerTime.h"
#include "player/record/BattlePlayData.h"
#include "player/record/ShopRecords.h"
#include "player/rules/EventMissionController.h"
#include "player/stats/BossStageInfoData.h"
#include "player/stats/PlayerCarInfo.h"
#include "player/stats/StageInfoData.h"
#include "screens/RewardOpenData.h"
#include "screens/lobby/UIMission.h"
#include "tables/rows/ShopTables.h"
#include "ui/UIManager.h"
#include "ui/widgets/Activate.h"
#include "ui/widgets/ContentGates.h"
#include "ui/widgets/UIBtnInfo.h"
#include "units/car/CarObject.h"

using namespace std::chrono_literals;

namespace {

const RegisterComponent<UILobby_BattleReady> UILobby_BattleReadyType("UILobby_BattleReady");

// The names keep the two timers of this component apart, so that restarting one countdown leaves
// the other running.
constexpr const char* AddGoldTimer = "InvokeAddGoldRemainTime";
constexpr const char* AdsRemoverTimer = "InvokeAdsRemoverRemainTime";

bool IsBossScene() {
    return SceneLoadManager::Instance().CurSceneType == eSceneType::Boss;
}

/// From the record, since the lobby is made before the battle knows its stage.
const IStageTableData& CurrentStage() {
    const UserDataManager& user = UserDataManager::Instance();
    if (IsBossScene()) return *user.BossStageInfo()->Table;
    return *user.StageInfo()->Table;
}

// The wait until the minutes shown are due to change: 5 min 20 s gives 20, and an exact number of
// minutes gives 0. The float keeps fractions of a second.
float SecondsToWholeMinute(TimeSpan left) {
    return std::chrono::duration<float>(left % 1min).count();
}

void OpenPatrol() {
    if (Utility::IsConnectNetwork(true) && Utility::Unlock(FindUnlockRow(eContentType::PATROL))) {
        UIManager::Instance().ActiveUI(eUIType::Patrol);
    }
}

void OpenEvent() {
    const EventMissionController& event = *UserDataManager::Instance().EventMissionCtr;
    if (event.IsCan() && !event.Missions().empty()) return UIManager::Instance().ActiveUI(eUIType::Event);

    // Reached when the event is closed or has no missions; listeners are told before the notice
    // opens.
    ObserverManager::Instance().OnEvent<eObserverType::ActiveEvent>();
    const TableManager& tables = TableManager::Instance();
    UIManager::Instance().ActiveNotice(tables.GetString("EVENT_09"), tables.GetString("POPUP_CONFIRM"), nullptr);
}

void OpenAdRemovalOffer() {
    // The first package with at least one ad-removal item is offered, whatever else it holds.
    // Without such a package the button does nothing.
    const auto* package = FirstRow<PackageTableData>([](const PackageTableData& row) {
        return std::ranges::count(row.Items, eProductType::AD_REMOVE, &ProductItemTableData::Type) > 0;
    });
    if (package) UIManager::Instance().ActiveUI(eUIType::QuickPackage, QuickPackage::UIData{.Table = package});
}

}  // namespace

void UILobby_BattleReady::Init(const OpenData& data) {
    UIBase::Init(data);
    // The stage's `Box_ID` is a group of boxes, not a single row; the level 1 row of that group
    // sets the price. If there is none, `AddBoxTable` stays null, which hides the button in
    // `RefreshAddBox` and keeps its price undimmed in `DimPrices`.
    const int group = CurrentStage().Box_ID;
    AddBoxTable =
        FirstRow<BoxTableData>([group](const BoxTableData& row) { return row.GroupID == group && row.Level == 1; });
    if (AddBoxTable) AddCartBoxCost->SetText(ConvertMoney::Format(AddBoxTable->NeedGold));
}

void UILobby_BattleReady::RefreshUI(const OpenData& data) {
    UIBase::RefreshUI(data);
    const UserDataManager& user = UserDataManager::Instance();
    IsMainScene->SetValue(!IsBossScene());
    RefreshTitle();
    RefreshAddBox();
    _mission->Set(user.CurMissionData());
    Gold->SetText(ConvertMoney::Format(PlayManager::Instance().GetOwnGold()));
    _cownCash->SetText(ConvertMoney::Format(user.Cash()));
    AdsGold->SetText(ConvertMoney::Format(LocalGameData::Value().CheetAdsGold));
    RefreshEnergy();

    Listen(true);
    // Both calls draw the present state before they set a timer, so they serve as refresh and as
    // start.
    InvokeAddGoldRemainTime();
    InvokeAdsRemoverRemainTime();
}

void UILobby_BattleReady::Release() {
    UIBase::Release();
    _mission->Release();
    // The observer manager may already be gone when the lobby closes, so `Instance` is called only
    // while it is loaded.
    if (ObserverManager::IsLoad()) Listen(false);
}

void UILobby_BattleReady::OnAfterFrame() {
    if (!PlayManager::IsLoad()) return;
    const PlayManager& play = PlayManager::Instance();
    // The tab can be up before the camera or the car exists; until then the button keeps its
    // place.
    if (!play.Cam || !play.PlayerInfo || !play.PlayerInfo->CarObj) return;
    // Converted anew each time, since the car is in world space and the button in UI space, and
    // either the car or the camera may have moved.
    AddBoxObj->SetPosition(Utility::ConvertWorldToUIPos(Vec3(play.PlayerInfo->CarObj->TopTf->Position(), 0)));
    _isDragging->SetValue(play.Cam->SelectBox);
}

// What it shows

void UILobby_BattleReady::RefreshTitle() {
    const UserDataManager& user = UserDataManager::Instance();
    const std::string name = TableManager::Instance().GetString(CurrentStage().Name);
    // A stage needs only its name with the number in front, such as "12.Name". The labels and the
    // bar below belong to the boss scene.
    if (!IsBossScene()) return StageName->SetText(fmt::format("{}.{}", user.StageInfo()->RealStageClearCount, name));

    const BossStageInfoData& boss = *user.BossStageInfo();
    BossName->SetText(fmt::format("{}.{}", boss.RealDiffculty, name));
    CurBossHp->SetText(ConvertMoney::Format(boss.BossRemainHp) + "/" + ConvertMoney::Format(boss.MaxHp()));
    SliderBossHp->SetMaxValue(boss.MaxHp());
    SliderBossHp->SetValue(boss.BossRemainHp);
}

// The button needs a price row, a car and a free place: it still shows at one box below
// `MaxBoxCount` and disappears at `MaxBoxCount`. Call this after anything that changes the car's
// boxes.
void UILobby_BattleReady::RefreshAddBox() {
    const std::shared_ptr<PlayerCarInfo>& car = PlayManager::Instance().PlayerInfo;
    AddBoxObj->SetActive(AddBoxTable && car && car->BoxInfos.size() < PlayerCarInfo::MaxBoxCount);
}

void UILobby_BattleReady::RefreshEnergy() {
    const PlayManager& play = PlayManager::Instance();
    const BattlePlayData& energy = *play.PlayData();
    EnergySeconds->SetText(ConvertMoney::ToDecimalString(energy.EnergyRegen(), 2) + "/s");
    EnergyCost->SetText(ConvertMoney::Format(energy.EnergyUpgradeCost()));
    // The top level has its own dimming, apart from the one for lack of gold. `DimPrices` leaves
    // the latter off at that level, so the two do not mix.
    EnergyCost->SetIsDimValue(energy.IsEnergyMaxLv());
    DimPrices(play.GetOwnGold());
}

// Takes the gold as an argument so that `OnUpdateGold` can pass on the amount from its event. A
// price equal to the gold is affordable: at a cost of 50, 49 gold dims it and 50 does not.
void UILobby_BattleReady::DimPrices(int gold) {
    const BattlePlayData& energy = *PlayManager::Instance().PlayData();
    EnergyCost->SetIsDim(!energy.IsEnergyMaxLv() && gold < energy.EnergyUpgradeCost());
    AddCartBoxCost->SetIsDim(AddBoxTable && gold < AddBoxTable->NeedGold);
}

void UILobby_BattleReady::InvokeAddGoldRemainTime() {
    // This also runs from `RefreshUI` and after an ad, when an earlier timer may still be waiting;
    // without the cancel, two would run side by side.
    Timers::Cancel(*this, AddGoldTimer);
    const TimeSpan left = UserDataManager::Instance().CurSceneAddGoldTime() - ServerTime::UtcNow();
    BtnAddGold->SetIsDim(left > 0s);
    // Once the wait is over the button is undimmed and no timer is set; `OfferGold` starts the
    // next countdown.
    if (left <= 0s) return;

    // Above a minute the text shows whole minutes, so waking once per minute is enough: 3 min 25 s
    // reads "3m" and the next run is 25 s later. In the last minute it counts seconds, 42 s
    // reading "00:42s", and runs every second.
    const bool isLastMinute = left < 1min;
    BtnAddGold->SetText(isLastMinute ? fmt::format("00:{}s", left / 1s) : fmt::format("{}m", left / 1min));
    Timers::After(*this, AddGoldTimer, isLastMinute ? 1 : SecondsToWholeMinute(left),
                  [this] { InvokeAddGoldRemainTime(); });
}

void UILobby_BattleReady::InvokeAdsRemoverRemainTime() {
    Timers::Cancel(*this, AdsRemoverTimer);
    const UserDataManager& user = UserDataManager::Instance();
    _isAdRemover->SetValue(user.IsADS());
    // While ads are shown, no purchase is looked up. That case, a missing purchase and an expired
    // one all come out as no time left, which ends the countdown.
    const std::shared_ptr<BuyProductData> purchase = user.IsADS() ? nullptr : user.AdsBuyData();
    const TimeSpan left = purchase ? purchase->EndDayPackageTable() - ServerTime::UtcNow() : TimeSpan();
    if (left <= 0s) return;

    // Hours and minutes are what the larger unit leaves over: 50 h 7 min gives "02d 02h 07m", as
    // 50 hours are 2 days and 2 hours.
    _adRemoverRemainTime->SetText(fmt::format("{:02}d {:02}h {:02}m", left / 24h, left / 1h % 24, left / 1min % 60));
    Timers::After(*this, AdsRemoverTimer, SecondsToWholeMinute(left), [this] { InvokeAdsRemoverRemainTime(); });
}

void UILobby_BattleReady::OnUpdateCost(eCostType type, float) {
    // The event reports other currencies too, boss keys among them, and those must not move the
    // crystal counter.
    if (type == eCostType::CRYSTAL) _cashMotion->SetTrigger("Punch");
}

void UILobby_BattleReady::OnUpdateGold(int gold) {
    _goldMotion->SetTrigger("Punch");
    DimPrices(gold);
}

void UILobby_BattleReady::OnMoveToTrash(const std::shared_ptr<PlayerCarInfo>&) {
    // Scrapping a box frees a place on the car, so the add-box button may have to come back.
    RefreshAddBox();
    _trashMotion->SetTrigger("Punch");
}

// Its buttons

void UILobby_BattleReady::OnClick(std::string_view key) {
    if (key == "Start") {
        AskToStart();
    } else if (key == "GotoStage") {
        PlayManager::Instance().GotoLobby();
    } else if (key == "AddEnergy") {
        UpgradeEnergy();
    } else if (key == "AddBox") {
        PlayManager::Instance().OnAddBox();
        // The new box may have taken the last free place.
        RefreshAddBox();
    } else if (key == "AddCoin") {
        OfferGold();
    } else if (key == "Patrol") {
        OpenPatrol();
    } else if (key == "Event") {
        OpenEvent();
    } else if (key == "Pass") {
        // Without pass data there is nothing for the popup to show, so the click is dropped.
        if (UserDataManager::Instance().MissionPassData()) UIManager::Instance().ActiveUI(eUIType::PopupPass);
    } else if (key == "BuyADS") {
        OpenAdRemovalOffer();
    } else if (key == "Attend") {
        UIManager::Instance().ActiveUI(eUIType::Attend);
    } else {
        UIBase::OnClick(key);  // the lobby has the options and the menu
    }
}

// A stage starts at once, and so does a boss when the player has a key. Without one, the player
// gets a plain notice if no ad may be watched for a key, or else an offer whose ad leads to
// `StartBattle`. A press of the start button therefore need not start a battle right away.
void UILobby_BattleReady::AskToStart() {
    const UserDataManager& user = UserDataManager::Instance();
    if (!IsBossScene() || user.BossKeyTotalCount() > 0) return StartBattle();

    const std::string noKey = TableManager::Instance().GetString("CANNOT_TICKET_01");
    if (!user.IsCanBossKeyADS()) return UIManager::Instance().ActiveNoticeByConfirm(noKey);
    // The battle starts from a callback after the ad, when this method has long returned. `Owned`
    // ties the callback to this tab, and the notice's lambda holds its own copy of `start`.
    const UIManager::Callback start = Owned(*this, [this] { StartBattle(); });
    UIManager::Instance().ActiveNoticeByADS(noKey,
                                            [start] { UserDataManager::Instance().OnShowADS(start, "BossKey"); });
}

void UILobby_BattleReady::StartBattle() {
    PlayManager& play = PlayManager::Instance();
    // The tab closes before the start, and `RefreshUI` brings it back if the game is still in the
    // lobby afterwards.
    Deactive(true);
    play.OnStartGame();
    // The start is refused while the leader's model is being replaced.
    if (play.IsLobby()) RefreshUI({});
}

void UILobby_BattleReady::UpgradeEnergy() {
    PlayManager& play = PlayManager::Instance();
    // The level tells whether the upgrade went through: the motion plays only if it rose, while
    // the labels are refreshed either way.
    const int levelBefore = play.PlayData()->EnergyLevel;
    play.OnUpgradeEnergy();
    RefreshEnergy();
    if (play.PlayData()->EnergyLevel > levelBefore) _energyMotion->SetTrigger("Punch");
}

void UILobby_BattleReady::OfferGold() {
    if (!UserDataManager::Instance().IsCanGold()) return;
    // Runs as the ad's callback, so the gold and the new waiting time come after the ad and not
    // with the click.
    const auto pay = [this] {
        UserDataManager::Instance().UseGoldAds();
        // Has to follow `UseGoldAds`, so that the countdown reads the new waiting time and dims
        // the button.
        InvokeAddGoldRemainTime();
        // The same value that `RefreshUI` writes on `AdsGold`, so the player gets the amount
        // shown. The coins set out from that label.
        const auto gold = static_cast<float>(LocalGameData::Value().CheetAdsGold);
        PlayManager::Instance().AddGetGoldByUI(gold, AdsGold->GetNode().Position(), AdsGoldCoinCount);
    };
    UserDataManager::Instance().OnShowADS(Owned(*this, pay), "AddGold");
}

// Adding and removing share one list, so a listener added here is also taken off in `Release`.
void UILobby_BattleReady::Listen(bool isListening) {
    ObserverManager& events = ObserverManager::Instance();
    events.SetListener<eObserverType::Update_COST>(isListening, this, &UILobby_BattleReady::OnUpdateCost);
    events.SetListener<eObserverType::Update_GOLD>(isListening, this, &UILobby_BattleReady::OnUpdateGold);
    events.SetListener<eObserverType::MoveToTrash>(isListening, this, &UILobby_BattleReady::OnMoveToTrash);
}

// Names drop the underscore of a member and capitalise the next letter, so `_cownCash` is
// "CownCash". `AddBoxTable` is not listed because `Init` looks it up.
void UILobby_BattleReady::Fields(FieldList& fields) {
    UIBase::Fields(fields);
    fields("AddBoxObj", AddBoxObj);
    fields("TrashObject", TrashObject);
    fields("GoldTf", GoldTf);
    fields("Gold", Gold);
    fields("StageName", StageName);
    fields("AdsGold", AdsGold);
    fields("EnergySeconds", EnergySeconds);
    fields("BossName", BossName);
    fields("CurBossHp", CurBossHp);
    fields("CownCash", _cownCash);
    fields("AdRemoverRemainTime", _adRemoverRemainTime);
    fields("SliderBossHp", SliderBossHp);
    fields("EnergyCost", EnergyCost);
    fields("AddCartBoxCost", AddCartBoxCost);
    fields("BtnAddGold", BtnAddGold);
    fields("IsMainScene", IsMainScene);
    fields("IsAdRemover", _isAdRemover);
    fields("IsDragging", _isDragging);
    fields("Mission", _mission);
    fields("GoldMotion", _goldMotion);
    fields("CashMotion", _cashMotion);
    fields("EnergyMotion", _energyMotion);
    fields("TrashMotion", _trashMotion);
}
