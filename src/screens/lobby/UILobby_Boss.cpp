/*
 * Fills the boss tab with two cards: the first carries the current boss, the second gets no record
 * and stays locked. `RefreshUI` draws them and listens for currency changes, a change of boss keys
 * draws them again, and `Release` stops listening. While the player has no key, the boss card
 * counts down to the next day with a timer of its own. A click on that card and its ad button both
 * lead to `GotoBoss`.
 */
#include "screens/lobby/UILobby_Boss.h"

#include "battle/flow/PlayManager.h"
#include "engine/time/Timers.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "framework/assets/AssetTypes.h"
#include "framework/assets/Resource.h"
#include "framework/events/ObserverManager.h"
#include "framework/utility/ConvertMoney.h"
#include "player/UserDataManager.h"
#include "player/clock/ServerTime.h"
#include "player/stats/BossStageInfoData.h"
#include "screens/daily/DailyCommon.h"
#include "tables/TableManager.h"
#include "ui/widgets/Activate.h"

namespace {

const RegisterComponent<UIContentsBossSlot> UIContentsBossSlotType("UIContentsBossSlot");
const RegisterComponent<UILobby_Boss> UILobby_BossType("UILobby_Boss");

// `OnSetSlot` and `OnClickSlot` treat index 0 alone as a boss, so a higher count would add further
// locked cards.
constexpr int Cards = 2;

}  // namespace

void UIContentsBossSlot::Set(const BossStageInfoData* bossStageData) {
    IsLock->SetValue(!bossStageData);
    if (!bossStageData) return;
    const BossStageInfoData& stage = *bossStageData;
    const UserDataManager& user = UserDataManager::Instance();
    // The ad is offered only to a player who has run out of keys and may still watch one.
    AdsObj->SetActive(user.IsCanBossKeyADS() && user.BossKeyTotalCount() <= 0);
    Resource::SetUiTexture(eAssetBundlePathType::InGame, *_bossIcon, stage.Table->Img);
    BossName->SetText(fmt::format("{}.{}", stage.RealDiffculty, TableManager::Instance().GetString(stage.Table->Name)));
    BossHp->SetMaxValue(stage.MaxHp());
    BossHp->SetValue(stage.BossRemainHp);
    BossHpValue->SetText(ConvertMoney::Format(stage.BossRemainHp) + "/" + ConvertMoney::Format(stage.MaxHp()));
    DropCard->SetText(ConvertMoney::Format(stage.DropDropWeapon()));
    DropGear->SetText(ConvertMoney::Format(stage.DropGear()));
    // Keys held against the one that a fight takes, so three keys read "3/1".
    CostValue->SetText(fmt::format("{}/1", user.BossKeyTotalCount()));
    InvokeTime();
}

void UIContentsBossSlot::InvokeTime() {
    Timers::CancelAll(*this);
    // With a key in hand a fixed text replaces the countdown, and no timer is set until `Set` runs
    // again.
    if (UserDataManager::Instance().BossKeyTotalCount() > 0) {
        return CostName->SetText(TableManager::Instance().GetString("BOSS_002"));
    }
    // Held at zero so that a day that has just ended does not show negative time.
    const TimeSpan left = std::max(ServerTime::NextDayRemainTime(), TimeSpan::zero());
    // Whole minutes are split for the text: 307 minutes read "5h 7m".
    const int64_t minutes = left / std::chrono::minutes(1);
    CostName->SetText(fmt::format("{}h {}m", minutes / 60, minutes % 60));
    // At least a second passes between runs, so a remainder of zero cannot rearm the timer without
    // a pause.
    Timers::After(*this, std::max(SecondsPart(left), 1.0f), [this] { InvokeTime(); });
}

void UIContentsBossSlot::Release() {
    // The timer's callback uses this card, so it must not outlast it.
    Timers::CancelAll(*this);
}

void UIContentsBossSlot::OnButton(std::string_view key) {
    // A button other than the ad one counts as a click on the card itself.
    if (key != "ADS") return OnClick();
    // The button stays until the scene has changed.
    if (UserDataManager::Instance().IsCanBossKeyADS()) UserDataManager::Instance().OnBossKeyADS();
    PlayManager::Instance().GotoBoss();
}

void UILobby_Boss::RefreshUI(const OpenData& data) {
    UIBaseScroll::RefreshUI(data);
    Gear->SetText(ConvertMoney::Format(UserDataManager::Instance().Gear()));
    RefreshScroll(Cards);
    ObserverManager::Instance().AddListener<eObserverType::Update_COST>(this, &UILobby_Boss::OnCost);
}

void UILobby_Boss::Release() {
    UIBaseScroll::Release();
    if (ObserverManager::IsLoad())
        ObserverManager::Instance().RemoveListener<eObserverType::Update_COST>(this, &UILobby_Boss::OnCost);
}

void UILobby_Boss::OnCost(eCostType type, float) {
    // Both kinds of key count, since the cards show their total. Drawing the cards again also
    // restarts or ends the countdown.
    if (type == eCostType::FREE_BOSS_KEY || type == eCostType::CASH_BOSS_KEY) RefreshScroll(Cards);
}

void UILobby_Boss::OnSetSlot(UIContentsBossSlot& slot, int num) {
    // The raw pointer is for the length of the call; `Set` reads the record and does not keep it.
    slot.Set(num == 0 ? UserDataManager::Instance().BossStageInfo().get() : nullptr);
}

void UILobby_Boss::OnClickSlot(int idx) {
    if (idx == 0) PlayManager::Instance().GotoBoss();
}

void UIContentsBossSlot::Fields(FieldList& fields) {
    UIBaseSlot::Fields(fields);
    fields("IsLock", IsLock);
    fields("CostValue", CostValue);
    fields("CostName", CostName);
    fields("DropCard", DropCard);
    fields("DropGear", DropGear);
    fields("BossHpValue", BossHpValue);
    fields("BossName", BossName);
    fields("BossIcon", _bossIcon);
    fields("BossHp", BossHp);
    fields("AdsObj", AdsObj);
}

void UILobby_Boss::Fields(FieldList& fields) {
    UIBaseScroll::Fields(fields);
    fields("Gear", Gear);
}
