#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/Routine.h"
#include "player/record/EventData.h"
#include "services/RemoteRecords.h"

struct AdInfo;
struct ConfigUpdate;
class RemoteConfigService;

/// The game's side of the analytics and remote-configuration services: the naming of events, the records parsed from
/// the remote keys, the version gate and coupons. The core owns the one instance. A failure of either service is sent
/// as an error event and survived with the last good records.
class MyAnalytics final : public Object {
public:
    /// Sends the event "Android_" + the trimmed text up to its first dot.
    static void Log(std::string_view text);
    /// Logs an error and sends the event "Android_Error_" + the whole trimmed text.
    static void ErrorLog(std::string_view text);
    static void LogADS(const AdInfo* adInfo);
    /// How events spell a truth value.
    static std::string_view Text(bool value) { return value ? "True" : "False"; }

    /// Listens for real-time updates until `Dispose`.
    MyAnalytics();
    void Dispose();

    /// Fetches, activates and parses the configuration. Without a network it ends at once.
    Routine UpdateRemoteConfig();
    /// Parses the active configuration. A key that is absent, empty or invalid leaves its record as it was.
    void UpdateDatas();
    std::optional<std::string> GetValue(std::string_view key) const;

    /// Whether the last fetch was activated.
    bool IsConnectRemoteConfig() const { return _isConnectRemoteConfig; }
    static bool IsAppleReview() { return false; }
    bool IsOfferwal() const;
    bool IsNotification() const;
    int NotificationTID() const { return _versionData.NotificationTID; }
    const std::string& Version() const { return _versionData.AOS_Version; }

    /// Calls `done` at once, or offers the update first. While the update is forced, `done` is never called.
    void CheckVersion(std::function<void()> done);

    /// Redeems a coupon and shows its rewards. False when nothing was granted.
    bool OnCoupon(std::string_view key);

    /// For development: puts a built-in version record, with the offerwall and a notice both on or both off, in the
    /// remote one's place.
    void UseTestVersionData(bool isOn);

    ::EventData EventData;

private:
    bool IsOutdated() const;
    /// Leaves `failure` empty on success.
    Routine FetchAndActivate(std::optional<std::string>& failure);
    void OnConfigUpdate(const ConfigUpdate& update);
    Routine ApplyConfigUpdate();

    Handle<RemoteConfigService> _config;  // from the first activation until `Dispose`
    VersionData _versionData;
    bool _isConnectRemoteConfig = false;
};
