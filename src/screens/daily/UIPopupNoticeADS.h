#pragma once

#include <functional>
#include <string>

#include "ui/UIMono.h"

class Label;

namespace NoticeADS {
struct UIData : IUIMonoData {
    std::function<void()> OnCall;  // the reward; it also resumes the battle
    std::string AdsName;
};
}  // namespace NoticeADS

/// Asks a player who holds ad-skip tickets whether to watch the ad or to spend one. Its opener has stopped the battle.
class UIPopupNoticeADS final : public UIScreen<eUIType::ADS> {
public:
    void RefreshUI(const OpenData& data) override;
    void OnClick(std::string_view key) override;
    void OnClickClose() override;
    void Fields(FieldList& fields) override;

private:
    void WatchAd();
    void UseTicket();

    Handle<Label> _count;
    std::function<void()> _onAdsCall;
    std::string _adsName;
};
