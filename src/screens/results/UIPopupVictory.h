#pragma once

#include <optional>

#include "player/record/RewardData.h"
#include "ui/UIMono.h"

namespace Victory {

struct Data : IUIMonoData {
    std::optional<RewardList> Items;  // granted already
};

}  // namespace Victory

/// Celebrates a won battle for a moment, then hands its rewards to the reward popup. It lasts until the scene ends.
class UIPopupVictory final : public UIScreen<eUIType::Victory> {
public:
    void RefreshUI(const OpenData& data) override;
    bool IsDeactiveABB() override { return false; }
    void Fields(FieldList& fields) override;

private:
    void OnCompleteTween() const;

    float _endDelayTime = 1;  // seconds
    Victory::Data _resultData;
};
