#pragma once

#include <string_view>

struct NoticeTableData;

/// The one notice that the remote configuration can switch on, and its one-time reward. The device remembers under
/// which remote version the notice was seen; the player's record remembers that the reward was claimed.
class NotificationController {
public:
    /// With the notice's id, its entry among the player's used coupon keys.
    static constexpr std::string_view Key = "Notifi_";

    /// Whether a notice is on for this version of the application.
    bool IsCan() const;
    /// Whether it is on and has not been seen under the current remote version.
    bool IsShow() const;
    /// Marks the notice as seen, whatever the value.
    void SetIsShow(bool value);
    const NoticeTableData* Table() const;

    bool IsCanReward() const;
    /// Grants the reward and shows it. False when there is no notice or it has been claimed.
    bool OnReward();
};
