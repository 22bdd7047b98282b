/*
 * Shows what the patrol has gathered, lets the player collect it or gain a further batch through
 * an ad, and opens a detail pane with the hourly rates. The patrol controller holds the state; the
 * popup repaints from it in OnEventUpdate, which serves the opening, the claims and the updates
 * sent by observers alike. That repaint also restarts the clock, which stops by itself when the
 * patrol reaches its maximum time.
 */
#include "screens/daily/UIPopupPatrol.h"

#include "engine/base/Signal.h"
#include "engine/time/Timers.h"
#include "engine/widgets/Label.h"
#include "framework/assets/Resource.h"
#include "framework/events/ObserverManager.h"
#include "framework/utility/ConvertMoney.h"
#include "player/UserDataManager.h"
#include "player/clock/ServerTime.h"
#include "player/rules/PatrolController.h"
#include "player/stats/BossStageInfoData.h"
#include "player/stats/StageInfoData.h"
#include "screens/daily/DailyCommon.h"
#include "ui/widgets/Activate.h"
#include "ui/widgets/RedDotType.h"
#include "ui/widgets/UIBtnInfo.h"

namespace {

const RegisterComponent<UIPatrolDetail> UIPatrolDetailType("UIPatrolDetail");
const RegisterComponent<UIPopupPatrol> UIPopupPatrolType("UIPopupPatrol");

std::string PerHour(int least, int most) {
    // PerHour(10, 25) gives "10~25/h".
    return fmt::format("{}~{}/h", least, most);
}

}  // namespace

void UIPatrolDetail::RefreshUI(const OpenData& data) {
    UIBaseScroll::RefreshUI(data);
    const PatrolController& patrol = *UserDataManager::Instance().PatrolCtr;
    _totalGolds->SetText(PerHour(patrol.TotalMinGold(), patrol.TotalMaxGold()));
    _totalClips->SetText(fmt::format("{}/h", patrol.GetClipCount()));
    _totalCrystals->SetText(PerHour(patrol.MinCrystal(), patrol.MaxCrystal()));
    _stageGold->SetText(PerHour(patrol.CalStageMinGold(), patrol.CalStageMaxGold()));
    _bossGold->SetText(PerHour(patrol.CalBossMinGold(), patrol.CalBossMaxGold()));
    // The grade's numeric value serves as the slot count, so the list ends at MYTHIC and a grade
    // placed above it would not appear.
    RefreshScroll(static_cast<int>(eGradeType::MYTHIC));
}

void UIPatrolDetail::OnSetSlot(UIGachaRateSlot& slot, int num) {
    // Grades count from 1 while the rates are indexed from 0: slot 0 shows grade 1 with the first
    // rate.
    slot.Set(num + 1, UserDataManager::Instance().StageInfo()->Rates()[num]);
}

void UIPatrolDetail::Fields(FieldList& fields) {
    UIBaseScroll::Fields(fields);
    fields("TotalGolds", _totalGolds);
    fields("TotalClips", _totalClips);
    fields("TotalCrystals", _totalCrystals);
    fields("StageGold", _stageGold);
    fields("BossGold", _bossGold);
}

void UIPopupPatrol::Init(const OpenData& data) {
    UIScreen::Init(data);
    // The pane is a member of this popup, so its set-up is run from here, with empty data.
    _detail->Init({});
}

void UIPopupPatrol::RefreshUI(const OpenData& data) {
    UIScreen::RefreshUI(data);
    // Each refresh starts with the pane hidden, even if it was left open before.
    _detail->DeactiveUI(false);
    _ctr = UserDataManager::Instance().PatrolCtr;
    _ctr->SetIsTodayShow(false);
    _maxTime->SetText(TableManager::Instance().GetString("PATROL_08", TwoDigits(_ctr->MaxTime())));
    OnEventUpdate();
    ObserverManager::Instance().AddListener<eObserverType::Update_Patrol>(this, &UIPopupPatrol::OnEventUpdate);
}

void UIPopupPatrol::Release() {
    UIScreen::Release();
    // The registration was made with this object's pointer, so it has to be withdrawn when the
    // popup is released.
    ObserverManager::Instance().RemoveListener<eObserverType::Update_Patrol>(this, &UIPopupPatrol::OnEventUpdate);
}

void UIPopupPatrol::PreDeactive() {
    ObserverManager::Instance().OnEvent<eObserverType::Update_RedDot>(eRedDotType::PATROL);
}

// With the detail pane open, the first call closes just the pane and answers false; the next one
// answers true for the popup itself.
bool UIPopupPatrol::IsDeactiveABB() {
    if (!_detail->IsActive()) return true;
    _detail->OnClickClose();
    return false;
}

void UIPopupPatrol::OnClick(std::string_view key) {
    if (key == "GET") {
        if (_ctr->OnReward()) OnEventUpdate();
    } else if (key == "ADS") {
        // The click only starts the ad. The batch is granted in the callback, so the controller's
        // count does not change here.
        if (_ctr->IsCanADS()) UserDataManager::Instance().OnShowADS(Owned(*this, [this] { TakeAdBatch(); }), "PATROL");
    } else if (key == "HELP") {
        _detail->RefreshUI({});
    } else {
        UIScreen::OnClick(key);
    }
}

void UIPopupPatrol::TakeAdBatch() {
    // The controller goes first, because the repaint reads the items and the ad count from it.
    _ctr->OnAds();
    OnEventUpdate();
}

void UIPopupPatrol::OnSetSlot(UISlot_01& slot, int num) {
    const PatrolItemData& item = _ctr->Items()[num];
    std::string icon;
    // The icon name comes back through the second argument, and the image is set from it
    // afterwards.
    Utility::GetRewardItemInfos(item.Type(), icon);
    Resource::SetImage(*slot.Icon, eAtlasType::Common, icon);
    slot.Value->SetText(ConvertMoney::Format(item.Value));
}

void UIPopupPatrol::OnEventUpdate() {
    const UserDataManager& user = UserDataManager::Instance();
    const TableManager& tables = TableManager::Instance();
    // With nothing gathered, the collect button is dimmed and the empty state is shown.
    _get->SetIsDim(_ctr->Items().empty());
    _isEmpty->SetValue(_ctr->Items().empty());
    _stageValue->SetText(tables.GetString("PATROL_03", user.StageInfo()->RealStageClearCount));
    _bossValue->SetText(tables.GetString("PATROL_04", user.BossStageInfo()->RealDiffculty));
    RefreshScroll(static_cast<int>(_ctr->Items().size()));
    // Collecting can move the patrol's start time, so the clock is worked out anew and its timer,
    // which may have ended at the cap, starts again.
    InvokeTime();
    RefreshADS();
}

void UIPopupPatrol::RefreshADS() {
    _ads->SetIsDim(!_ctr->IsCanADS());
    // Shows the ads left, then the limit: with a limit of 3 and 1 used, the numbers are 2 and 3.
    _skipCount->SetText(
        TableManager::Instance().GetString("PATROL_12", _ctr->MaxAds() - _ctr->CurAdsCount(), _ctr->MaxAds()));
}

void UIPopupPatrol::InvokeTime() {
    Timers::CancelAll(*this);
    const TimeSpan cap = std::chrono::hours(_ctr->MaxTime());
    // A start time ahead of the server clock counts as zero, and a longer absence than allowed
    // counts as the cap, so the display never leaves that range.
    const TimeSpan elapsed = std::clamp(ServerTime::UtcNow() - _ctr->StartTime(), TimeSpan::zero(), cap);
    // Whole minutes only: 2 hours, 5 minutes and 40 seconds give 125, which is split into 2 hours
    // and 5 minutes.
    const int64_t minutes = elapsed / std::chrono::minutes(1);
    _times->SetText(TableManager::Instance().GetString("PATROL_07", TwoDigits(minutes / 60), TwoDigits(minutes % 60)));
    // At the cap the text can no longer change, so no further call is scheduled.
    if (elapsed < cap) Timers::After(*this, SecondsPart(elapsed), [this] { InvokeTime(); });
}

void UIPopupPatrol::Fields(FieldList& fields) {
    UIScreen::Fields(fields);
    fields("StageValue", _stageValue);
    fields("BossValue", _bossValue);
    fields("Times", _times);
    fields("MaxTime", _maxTime);
    fields("SkipCount", _skipCount);
    fields("IsEmpty", _isEmpty);
    fields("Get", _get);
    fields("Ads", _ads);
    fields("Detail", _detail);
}
