/*
 * Shows a week of attendance rewards and claims them, either directly or after an ad. ShowWeek
 * fetches the rows, of which the first `PlainDays` go to the scrolling list and the rest to a
 * fixed group for the last day. A tap on either ends in TryClaim, which tries the claim through
 * Collect, then falls back to an ad or to an explanation. A red dot event for attendance fetches
 * the week again.
 */
#include "screens/daily/UIPopupAttend.h"

#include "engine/base/Signal.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/assets/Resource.h"
#include "framework/events/ObserverManager.h"
#include "player/Lookup.h"
#include "player/UserDataManager.h"
#include "screens/RewardOpenData.h"
#include "screens/daily/DailyCommon.h"
#include "tables/rows/DailyTables.h"
#include "tables/rows/SurvivorTables.h"
#include "ui/UIManager.h"
#include "ui/widgets/Activate.h"
#include "ui/widgets/RedDotType.h"

namespace {

const RegisterComponent<UIAttendSlot> UIAttendSlotType("UIAttendSlot");
const RegisterComponent<UIPopupAttend> UIPopupAttendType("UIPopupAttend");

std::string CommonIconOf(const AttendTableData& row) {
    switch (row.RewardType) {
        case eRewardType::GEAR: return "Icon_Gear_01";
        case eRewardType::CASH: return "Icon_Gem_01";
        case eRewardType::BOSS_KEY: return "Icon_Key_01";
        case eRewardType::AD_SKIP: return "Icon_Ticket_01";
        case eRewardType::SURVIVOR: {
            const auto* survivor = RowOf<SurvivorTableData>(row.Value);
            // A survivor missing from the table yields an empty name.
            return survivor ? survivor->Icon : "";
        }
        default: return "";
    }
}

}  // namespace

void UIAttendSlot::Set(bool isComplete, bool isCan, bool isAds, const AttendTableData& row) {
    const UserDataManager& user = UserDataManager::Instance();
    _isComplete->SetValue(isComplete);
    // The ad mark is shown only when the ad is the one way left to claim: the day is neither taken
    // nor free to take.
    _isAds->SetValue(isAds && !isComplete && !isCan);
    // Claimable in either way, so a day that needs an ad carries both marks.
    _isCan->SetValue(!isComplete && (isCan || isAds));
    // Numbers the day from the user's base value: day 9 with a base of 7 is shown as 2.
    _days->SetText(TableManager::Instance().GetString("ATTEND_02", row.Day - user.MinAddendDays()));
    // Reads the mark set just above, so it has to come after it. The dot is left out when the day
    // can be had by an ad and `IsADS` holds.
    _redDot->SetActive(_isCan->Value() && !(isAds && user.IsADS()));
    Utility::SetAdsIcon(*_adsIcon);
    SetDefault(row);
}

// Draws only the reward, without any claim state. SetLastSlots calls it directly, because the last
// day's rewards share one set of marks.
void UIAttendSlot::SetDefault(const AttendTableData& row) {
    _count->SetText(std::to_string(row.Amount));
    // Switched off first, since a slot may be drawn again with another reward; only a costume with
    // a known wearer turns it back on.
    _survivorIcon->SetEnabled(false);
    if (row.RewardType == eRewardType::CLIP_GACHA) return Resource::SetUiTexture(*_icon, "gacha_clip_box");
    if (row.RewardType == eRewardType::SURVIVOR_GACHA) return Resource::SetUiTexture(*_icon, "gacha_survivor_box");

    const auto* costume = row.RewardType == eRewardType::COSTUME ? RowOf<CostumTableData>(row.Value) : nullptr;
    Resource::SetImage(*_icon, costume ? eAtlasType::Costume : eAtlasType::Common,
                       costume ? costume->Icon : CommonIconOf(row));
    if (!costume) return;
    if (const auto* wearer = costume->Wearer()) {
        _survivorIcon->SetEnabled(true);
        Resource::SetImage(*_survivorIcon, eAtlasType::Common, wearer->Icon);
    }
}

void UIAttendSlot::Fields(FieldList& fields) {
    UIBaseSlot::Fields(fields);
    fields("Icon", _icon);
    fields("SurvivorIcon", _survivorIcon);
    fields("Count", _count);
    // The fields from here on are optional, as a slot that is drawn by SetDefault alone uses none
    // of them.
    fields.Optional("AdsIcon", _adsIcon);
    fields.Optional("Days", _days);
    fields.Optional("IsComplete", _isComplete);
    fields.Optional("IsAds", _isAds);
    fields.Optional("IsCan", _isCan);
    fields.Optional("RedDot", _redDot);
}

void UIPopupAttend::Init(const OpenData& data) {
    UIScreen::Init(data);
    _lastSlotPrefab->SetActive(false);
    // The last day's slots are made once and then only shown, hidden or refilled by SetLastSlots.
    for (int i = 0; i < LastDayRewards; ++i)
        Utility::CreateUISlots(_lastSlots, *_lastSlotPrefab, *_lastSlotParent, i, {});
}

void UIPopupAttend::RefreshUI(const OpenData& data) {
    UIScreen::RefreshUI(data);
    ShowWeek();
    ObserverManager::Instance().AddListener<eObserverType::Update_RedDot>(this, &UIPopupAttend::OnRedDot);
}

void UIPopupAttend::Release() {
    UIScreen::Release();
    for (UIAttendSlot* slot : _lastSlots) slot->Release();
    // Undoes the registration made in RefreshUI.
    ObserverManager::Instance().RemoveListener<eObserverType::Update_RedDot>(this, &UIPopupAttend::OnRedDot);
}

void UIPopupAttend::PreDeactive() {
    // Tells the listeners on closing that the attendance dot may have changed.
    ObserverManager::Instance().OnEvent<eObserverType::Update_RedDot>(eRedDotType::ATTEND);
}

void UIPopupAttend::OnRedDot(eRedDotType type) {
    if (type == eRedDotType::ATTEND) ShowWeek();
}

void UIPopupAttend::ShowWeek() {
    _items = UserDataManager::Instance().CurWeekAttendTables();
    // Collect skips this step and calls ShowClaims alone, which redraws the rows already held.
    ShowClaims();
}

void UIPopupAttend::ShowClaims() {
    // A week with fewer rows than `PlainDays` gets fewer slots, which keeps OnSetSlot within
    // `_items`.
    RefreshScroll(std::min(PlainDays, static_cast<int>(_items.size())));
    SetLastSlots();
}

void UIPopupAttend::OnSetSlot(UIAttendSlot& slot, int num) {
    const UserDataManager& user = UserDataManager::Instance();
    const AttendTableData* row = _items[num];
    slot.Set(user.IsCompleteAttend(row), user.IsCanAttend(row), user.IsCanAdsAttend(row), *row);
}

void UIPopupAttend::SetLastSlots() {
    for (int i = 0; i < LastDayRewards; ++i) {
        // Slot `i` shows row `PlainDays + i`. With two rows past the plain days, slots 0 and 1 are
        // shown and any others hidden.
        const bool exists = PlainDays + i < std::ssize(_items);
        _lastSlots[i]->SetActive(exists);
        if (exists) _lastSlots[i]->SetDefault(*_items[PlainDays + i]);
    }
    if (_items.empty()) return;
    const UserDataManager& user = UserDataManager::Instance();
    // The final row speaks for the whole group, whose marks follow the same rules as in
    // UIAttendSlot::Set.
    const bool isComplete = user.IsCompleteAttend(_items.back());
    const bool isCan = user.IsCanAttend(_items.back()), isAds = user.IsCanAdsAttend(_items.back());
    Utility::SetAdsIcon(*_adsIcon);
    _isComplete->SetValue(isComplete);
    _isAds->SetValue(isAds && !isComplete && !isCan);
    _isCan->SetValue(!isComplete && (isAds || isCan));
}

void UIPopupAttend::OnClickSlot(int idx) {
    const AttendTableData* row = _items[idx];
    TryClaim([row] { return UserDataManager::Instance().OnRewardAttend(row); }, *row, "Attend", Slots[idx]->GetNode());
}

void UIPopupAttend::OnClick(std::string_view key) {
    if (key != "LastDay") return UIScreen::OnClick(key);
    // Without a row for the last day there is nothing to claim, and `_items[PlainDays]` below
    // would be out of range.
    if (std::ssize(_items) <= PlainDays) return;
    // One claim covers the group; its first row decides on the ad and supplies the info text.
    TryClaim([] { return UserDataManager::Instance().OnRewardAttendLastDay(); }, *_items[PlainDays], "LastDayAttend",
             *_lastSlotParent);
}

void UIPopupAttend::TryClaim(const Claim& claim, const AttendTableData& row, std::string_view adsName,
                             const Node& cell) {
    // Stops without a connection, or once the direct claim has gone through. Only a refused claim
    // goes on to the ad.
    if (!Utility::IsConnectNetwork(true, false) || Collect(claim)) return;
    UserDataManager& user = UserDataManager::Instance();
    if (!user.IsCanAdsAttend(&row)) return ShowItemInfo(row.Info, cell);
    // `claim` is copied, because the reference belongs to the caller and may be gone by the time
    // the ad ends. The ad is recorded before the same claim is tried again.
    const auto claimEarly = [this, claim] {
        UserDataManager::Instance().OnAttendADS();
        Collect(claim);
    };
    user.OnShowADS(Owned(*this, claimEarly), adsName);
}

bool UIPopupAttend::Collect(const Claim& claim) {
    // No value means that the claim was refused. An empty list still counts as claimed, so
    // TryClaim offers no ad, but there is no reward to show.
    const std::optional<RewardList> rewards = claim();
    if (rewards && !rewards->empty()) {
        // The marks are redrawn before the reward screen opens over them.
        ShowClaims();
        UIManager::Instance().ActiveUI(eUIType::Reward,
                                       Reward::Data{.ResultType = eResultType::ATTEND, .Items = *rewards});
    }
    return rewards.has_value();
}

void UIPopupAttend::Fields(FieldList& fields) {
    UIScreen::Fields(fields);
    fields("LastSlotPrefab", _lastSlotPrefab);
    fields("LastSlotParent", _lastSlotParent);
    fields("IsComplete", _isComplete);
    fields("IsAds", _isAds);
    fields("IsCan", _isCan);
    fields("AdsIcon", _adsIcon);
}
