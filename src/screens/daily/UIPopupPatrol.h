#pragma once

#include "ui/lists/ItemSlots.h"
#include "ui/lists/UIScroll.h"

class Activate;
class PatrolController;
class UIBtnInfo;

/// What an hour of patrol yields, and the odds of its clip.
class UIPatrolDetail final : public UIBaseScroll<UIGachaRateSlot> {
public:
    void RefreshUI(const OpenData& data) override;
    void OnSetSlot(UIGachaRateSlot& slot, int num) override;
    void Fields(FieldList& fields) override;

private:
    Handle<Label> _totalGolds, _totalClips, _totalCrystals, _stageGold, _bossGold;
};

/// The idle patrol: what it has banked and for how long, to collect, and a full batch for an ad offer.
class UIPopupPatrol final : public UIScreen<eUIType::Patrol, UIMonoScroll<UISlot_01>> {
public:
    void Init(const OpenData& data) override;
    void RefreshUI(const OpenData& data) override;
    void Release() override;
    void PreDeactive() override;
    bool IsDeactiveABB() override;
    void OnClick(std::string_view key) override;
    void OnSetSlot(UISlot_01& slot, int num) override;
    void Fields(FieldList& fields) override;

private:
    void OnEventUpdate();
    void RefreshADS();
    void InvokeTime();
    void TakeAdBatch();

    Handle<Label> _stageValue, _bossValue, _times, _maxTime, _skipCount;
    Handle<Activate> _isEmpty;
    Handle<UIBtnInfo> _get, _ads;
    Handle<UIPatrolDetail> _detail;

    std::shared_ptr<PatrolController> _ctr;
};
