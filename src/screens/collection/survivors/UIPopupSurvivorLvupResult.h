#pragma once

#include "screens/collection/survivors/SurvivorOpenData.h"
#include "screens/collection/survivors/SurvivorSlots.h"
#include "ui/lists/UIScroll.h"

/// Shows what a level-up did for each survivor that took part. It is opened with a `Lvups::Data`.
class UIPopupSurvivorLvupResult final : public UIScreen<eUIType::SurvivorLvupResult, UIMonoScroll<UISurvivorLvupSlot>> {
public:
    static constexpr double MinShowTime = 0.5;  // real seconds in which the back key does not close it

    void RefreshUI(const OpenData& data) override;
    bool IsDeactiveABB() override;
    void OnSetSlot(UISurvivorLvupSlot& slot, int num) override { slot.Set(_results[num]); }

private:
    std::vector<UnitLvupData> _results;
    double DelayTime = 0;  // the real time from which the back key works
};
