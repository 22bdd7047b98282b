#pragma once

#include <optional>

#include "player/record/RewardData.h"
#include "ui/lists/UIBaseSlot.h"
#include "ui/lists/UIScroll.h"

class Activate;
class Image;
class Label;
enum class eRedDotType;
struct AttendTableData;

/// One day of the attendance sheet, or one reward of its last day. The latter has only the icons and the count.
class UIAttendSlot final : public UIBaseSlot {
public:
    /// `isAds`: the day can be claimed with today's ad offer.
    void Set(bool isComplete, bool isCan, bool isAds, const AttendTableData& row);
    /// Shows the reward alone.
    void SetDefault(const AttendTableData& row);
    void Fields(FieldList& fields) override;

private:
    Handle<Image> _icon, _survivorIcon, _adsIcon;
    Handle<Label> _count, _days;
    Handle<Activate> _isComplete, _isAds, _isCan;
    Handle<Node> _redDot;
};

/// The week's attendance: six days, and a last one with up to three rewards. One more day can be had for an ad offer.
class UIPopupAttend final : public UIScreen<eUIType::Attend, UIMonoScroll<UIAttendSlot>> {
public:
    void Init(const OpenData& data) override;
    void RefreshUI(const OpenData& data) override;
    void Release() override;
    void PreDeactive() override;
    void OnClick(std::string_view key) override;
    void OnSetSlot(UIAttendSlot& slot, int num) override;
    void OnClickSlot(int idx) override;
    void Fields(FieldList& fields) override;

private:
    static constexpr int PlainDays = 6;
    static constexpr int LastDayRewards = 3;

    using Claim = std::function<std::optional<RewardList>()>;

    void OnRedDot(eRedDotType type);
    void ShowWeek();
    void ShowClaims();
    void SetLastSlots();
    /// Claims, or else offers the ad that brings the day forward, or else explains the reward.
    void TryClaim(const Claim& claim, const AttendTableData& row, std::string_view adsName, const Node& cell);
    /// False when the day has not come.
    bool Collect(const Claim& claim);

    Handle<UIAttendSlot> _lastSlotPrefab;
    Handle<Node> _lastSlotParent;
    Handle<Activate> _isComplete, _isAds, _isCan;
    Handle<Image> _adsIcon;

    std::vector<const AttendTableData*> _items;  // the plain days, then the rewards of the last
    std::vector<Handle<UIAttendSlot>> _lastSlots;
};
