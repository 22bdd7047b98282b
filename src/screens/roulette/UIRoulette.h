#pragma once

#include "battle/effects/RouletteObject.h"
#include "tables/TableEnums.h"
#include "ui/UIBase.h"
#include "ui/UIMono.h"
#include "ui/lists/ItemSlots.h"

class Animator;
class UIRouletteSlot;
struct RouletteItemTableData;
struct RouletteTableData;

namespace Roulette {
struct UIData : IUIMonoData {
    TargetHandle<RouletteObject> Obj;  // the one on the battlefield that was tapped
};
}  // namespace Roulette

/// A machine of three reels, with its prize and the buttons to take it.
class UIRouletteParts : public UIBase {
public:
    eRouletteType Type{};

    void RefreshUI(const OpenData& data) override;
    void Release() override;
    virtual void Push(bool isAds, const RouletteItemTableData& itemTable);
    virtual void OnEndCall();
    void Fields(FieldList& fields) override;

private:
    UISlot_01& RewardCell() const { return _isAds ? *_adsReward : *_defaultReward; }

    std::vector<Handle<UIRouletteSlot>> _slots;
    Handle<UISlot_01> _defaultReward, _adsReward;
    Handle<Node> _btnAds, _btnGet;

    bool _isAds = false;
};

// The two kinds differ only in what their templates show.
class UIRouletteEnergy final : public UIRouletteParts {};
class UIRouletteClip final : public UIRouletteParts {};

/// The slot machine met in battle, which stands still meanwhile. One push, then the prize is taken once or doubled.
class UIRoulette final : public UIScreen<eUIType::Roulette> {
public:
    void RefreshUI(const OpenData& data) override;
    void Release() override;
    void OnClickClose() override;
    bool IsDeactiveABB() override { return _btnClose->IsActive(); }
    void OnClick(std::string_view key) override;
    void Fields(FieldList& fields) override;

private:
    void Spin();
    void TakePrize(int times);

    std::vector<Handle<UIRouletteParts>> _machines;
    Handle<Node> _btnClose, _btnPush, _rewardPos;
    Handle<Animator> _lever;

    const RouletteTableData* _rouletTable = nullptr;
    TargetHandle<RouletteObject> _rouletteObj;
    const RouletteItemTableData* _result = nullptr;  // from the push until the prize is taken
};
