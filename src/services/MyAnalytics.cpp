/*
 * Sends named events to the analytics service and turns the remote configuration into the records
 * behind the version gate, the offerwall, the notice and the coupons. UpdateRemoteConfig and a
 * pushed update both go through FetchAndActivate, which waits frame by frame and sets _config.
 * UpdateDatas then reads the keys into EventData, _versionData and the unlock table. A failed
 * fetch becomes error events and leaves the earlier records in force. Coupons are not kept:
 * OnCoupon parses them from _config at each request.
 */
#include "services/MyAnalytics.h"

#include "engine/assets/Settings.h"
#include "engine/base/Parse.h"
#include "engine/host/About.h"
#include "engine/host/Host.h"
#include "framework/utility/Utility.h"
#include "platform/Providers.h"
#include "platform/services/AdService.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/RemoteConfigService.h"
#include "player/UserDataManager.h"
#include "player/clock/ServerTime.h"
#include "player/links/ScreenLink.h"
#include "player/record/UserDatas.h"
#include "tables/TableManager.h"
#include "tables/rows/GuideTables.h"
#include "tables/rows/ShopTables.h"
#include "ui/UIManager.h"

namespace {

using State = ServiceTask::State;

constexpr std::chrono::minutes CacheExpiration{30};

RemoteConfigService& RemoteConfig() {
    return *Providers::Get().remoteConfig;
}

// Tools use the storage, which reports its failures here, without a running game.
void Send(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) {
    if (Providers::Exists()) Providers::Get().analytics->LogEvent(name, parameters);
}

// One event has a fixed name, so failures can be counted together; the other carries the message,
// so they can be told apart.
void ReportFailure(std::string_view message) {
    MyAnalytics::ErrorLog("CanNotRemoteConfig");
    MyAnalytics::ErrorLog(fmt::format("CanNotRemoteConfig_{}", message));
}

void ReportUpdateFailure(std::string_view message) {
    MyAnalytics::ErrorLog(fmt::format("CanNotRemoteConfig_Update_{}", message));
    MyAnalytics::ErrorLog("CanNotRemoteConfig_Update");
}

void UpdatePlayerData() {
    // An update can arrive before the player's record is loaded. The parsed records are kept even
    // then; just the player's part is skipped.
    if (UserDataManager::IsLoad() && UserDataManager::Instance().UserData) {
        UserDataManager::Instance().UpdateRemoteConfigData();
    }
}

// The search does not stop at the first match, so valid entries with the same key add up. For
// "101,x,102" the "x" is skipped, and so is an id without a row. An empty result makes OnCoupon
// refuse the key.
std::vector<const ProductItemTableData*> ItemsOf(const CouponList& list, std::string_view key) {
    std::vector<const ProductItemTableData*> items;
    for (const CouponData& coupon : list.Coupons) {
        if (coupon.Key != key || !coupon.IsValidAt(ServerTime::UtcNow())) continue;
        for (const std::string_view part : Split(coupon.ItemTIDs, ",")) {
            int id = 0;
            if (!Parse(part, id)) continue;
            if (const auto* item = TableManager::Instance().GetTable<ProductItemTableData>(id)) items.push_back(item);
        }
    }
    return items;
}

}  // namespace

void MyAnalytics::Log(std::string_view text) {
    Log::Debug("{}", text);
    const std::string_view trimmed = Trim(text);
    // "Load.Done" is sent as "Android_Load". Without a dot, find returns npos and substr keeps the
    // whole text.
    Send(fmt::format("Android_{}", trimmed.substr(0, trimmed.find('.'))));
}

void MyAnalytics::ErrorLog(std::string_view text) {
    Log::Error("{}", Trim(text));
    Send(fmt::format("Android_Error_{}", Trim(text)));
}

void MyAnalytics::LogADS(const AdInfo* adInfo) {
    if (!adInfo) return ErrorLog("adInfo_is_NULL");
    // The revenue is passed on as the service reports it, with no conversion, under a fixed
    // currency.
    Send("ad_impression", {{"ad_platform", Settings::Get().Text("ad_platform")},
                           {"ad_source", adInfo->networkName},
                           {"ad_unit_name", adInfo->adUnitId},
                           {"ad_format", adInfo->adFormat},
                           {"value", adInfo->revenue},
                           {"currency", "USD"}});
}

MyAnalytics::MyAnalytics() {
    RemoteConfig().updated.Add(*this, [this](const ConfigUpdate& update) { OnConfigUpdate(update); });
}

void MyAnalytics::Dispose() {
    // Routines of this object stop first, so an ApplyConfigUpdate still waiting cannot resume and
    // set _config again after it is cleared.
    Routines::StopAll(*this);
    RemoteConfig().Dispose();
    RemoteConfig().updated.Remove(*this);
    _config = nullptr;
}

Routine MyAnalytics::UpdateRemoteConfig() {
    // Cleared before the first exit, so each way out but the successful one leaves it false.
    _isConnectRemoteConfig = false;
    if (!Utility::IsConnectNetwork(false)) co_return;

    try {
        const ServiceTaskPtr check = RemoteConfig().CheckDependencies();
        while (check->state == State::Running) co_await NextFrame();
        if (check->state == State::Faulted) {
            ErrorLog("RemoteConfig_NotConnected");
            ErrorLog(fmt::format("RemoteConfig_NotConnected_{}", check->message));
            co_return;
        }
        if (check->state == State::Unavailable) {
            ErrorLog("RemoteConfig");
            ErrorLog(fmt::format("RetryRemoteConfig_{}", check->message));
            co_return;
        }

        // Collection is switched on once the dependency check has passed, even if the fetch below
        // then fails.
        Providers::Get().analytics->SetCollectionEnabled(true);
        std::optional<std::string> failure;
        co_await FetchAndActivate(failure);
        // Returning before UpdateDatas keeps the last good records.
        if (failure) co_return ReportFailure(*failure);
        UpdateDatas();
        _isConnectRemoteConfig = true;
    } catch (const std::exception& failure) {
        ReportFailure(failure.what());
    }
}

// The result comes back through a reference that is held across suspensions, so the caller must
// keep the variable alive until the routine ends. Both callers do so by awaiting it with a local.
Routine MyAnalytics::FetchAndActivate(std::optional<std::string>& failure) {
    try {
        ServiceTaskPtr task = RemoteConfig().Fetch(CacheExpiration);
        while (task->state == State::Running) co_await NextFrame();
        // Activate replaces the task only after a completed fetch. A failed fetch passes the
        // second wait at once, so the single test below reports failures of both steps.
        if (task->state == State::Completed) task = RemoteConfig().Activate();
        while (task->state == State::Running) co_await NextFrame();
        if (task->state != State::Completed) {
            failure = task->message;
            co_return;
        }

        // Set only after activation, so GetValue has no values before the first success and keeps
        // the earlier configuration after a later failure.
        _config = RemoteConfig();
        // Never the values, which hold the coupon codes.
        Log::Debug("Remote keys: {}", fmt::join(_config->Keys(), ", "));
    } catch (const std::exception& thrown) {
        failure = thrown.what();
    }
}

void MyAnalytics::OnConfigUpdate(const ConfigUpdate& update) {
    if (!update.error.empty()) return Log::Debug("Error occurred while listening: {}", update.error);
    Log::Debug("Updated remote keys: {}", fmt::join(update.updatedKeys, ", "));
    // Started under this object, so that StopAll in Dispose can end it.
    Routines::Start(*this, ApplyConfigUpdate());
}

Routine MyAnalytics::ApplyConfigUpdate() {
    std::optional<std::string> failure;
    co_await FetchAndActivate(failure);
    if (failure) co_return ReportUpdateFailure(*failure);

    try {
        _isConnectRemoteConfig = false;
        UpdateDatas();
        // The player's data is updated after the records, so it never runs ahead of them.
        UpdatePlayerData();
        _isConnectRemoteConfig = true;
    } catch (const std::exception& thrown) {
        ReportUpdateFailure(thrown.what());
    }
}

void MyAnalytics::UpdateDatas() {
    using namespace RemoteRecords;
    // A missing key becomes an empty text, which the readers turn into no record without reporting
    // an error.
    const auto text = [this](std::string_view key) { return GetValue(key).value_or(""); };

    if (const auto event = ReadEvent(text(EventKey))) EventData = *event;
    if (const auto version = ReadVersion(text(VersionKey))) _versionData = *version;
    const std::string unlockText = text(UnlockKey);
    // A change without a positive TID names no row and is ignored.
    if (const auto change = ReadUnlock(unlockText); change && change->TID > 0) {
        UnlockTableData* row = TableManager::Instance().EditUnlockTable(change->TID);
        if (row) row->Change(change->Stage, change->Barrack, change->Boss);
    }
    Log::Debug("Change A/B Test AdFreeData : {}", unlockText);
}

// A value that cannot be read is reported and then treated like a missing one, so callers need no
// handler of their own.
std::optional<std::string> MyAnalytics::GetValue(std::string_view key) const {
    if (!_config) return std::nullopt;
    try {
        return _config->Value(key);
    } catch (const std::exception& failure) {
        ReportFailure(failure.what());
        return std::nullopt;
    }
}

bool MyAnalytics::IsOutdated() const {
    // An empty remote version sets no gate. While the application is outdated, both the offerwall
    // and the notice are off.
    return !Version().empty() && Utility::CompareNewVersions(Version()) < 0;
}

bool MyAnalytics::IsOfferwal() const {
    return !IsOutdated() && _versionData.AOS_Offerwal;
}

bool MyAnalytics::IsNotification() const {
    return !IsOutdated() && NotificationTID() > 0;
}

void MyAnalytics::CheckVersion(std::function<void()> done) {
    if (!IsOutdated()) {
        if (done) done();
        return;
    }

    const std::string storePage = Settings::Get().Text("store_url");
    // The page is captured by copy because the button runs this after CheckVersion has returned.
    // Without a page it just quits, and the button is then named by "QUIT".
    const auto leave = [storePage] {
        if (!storePage.empty()) Host::Get().OpenLink(storePage);
        Host::Get().RequestQuit();
    };
    const TableManager& tables = TableManager::Instance();
    const std::string text = tables.GetString("NEW_PATCH_01", Version());
    const std::string leaveName = tables.GetString(storePage.empty() ? "QUIT" : "NEW_PATCH_02");
    if (_versionData.IsForce) {
        UIManager::Instance().ActiveNoticeByForcedUpdate(text, leaveName, leave);
    } else {
        UIManager::Instance().ActiveNotice(text, leaveName, leave, tables.GetString("NewAppVersion02"),
                                           std::move(done));
    }
}

bool MyAnalytics::OnCoupon(std::string_view key) {
    UserDataManager& user = UserDataManager::Instance();
    // A true result from CanCouponKey refuses the key; AddCouponKeys below is what records a
    // redeemed one.
    if (key.empty() || user.UserData->CanCouponKey(key)) return false;

    const auto items = ItemsOf(RemoteRecords::ReadCoupons(GetValue(RemoteRecords::CouponKey).value_or("")), key);
    // The key is not recorded when nothing is found, so a coupon tried before its start date can
    // be entered again later.
    if (items.empty()) return false;

    user.UserData->AddCouponKeys(key);
    RewardList rewards;
    ScreenLink::OpenReward(eResultType::REWARD, user.OnAddProductItems(rewards, items));
    return true;
}

void MyAnalytics::UseTestVersionData(bool isOn) {
    // Using this application's own version keeps the version gate from hiding what is being
    // tested.
    _versionData = {
        .AOS_Offerwal = isOn, .AOS_Version = std::string(About::Version()), .NotificationTID = isOn ? 1 : 0};
    UpdatePlayerData();
}
