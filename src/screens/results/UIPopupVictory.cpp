/*
 * Waits for a moment after a win, then either opens the reward popup or, without a result list,
 * ends the battle directly. The timer is set when the popup opens, so a refresh while it is open
 * can replace the result without causing a second handover.
 */
#include "screens/results/UIPopupVictory.h"

#include "battle/flow/PlayManager.h"
#include "engine/scene/Fields.h"
#include "engine/time/Timers.h"
#include "framework/scenes/SceneLoadManager.h"
#include "screens/RewardOpenData.h"
#include "ui/UIManager.h"

namespace {

const RegisterComponent<UIPopupVictory> UIPopupVictoryType("UIPopupVictory");

}  // namespace

void UIPopupVictory::RefreshUI(const OpenData& data) {
    const bool wasOpen = IsActive();
    UIScreen::RefreshUI(data);
    if (const auto* result = data.As<Victory::Data>()) _resultData = *result;
    if (!wasOpen) Timers::After(*this, _endDelayTime, [this] { OnCompleteTween(); });
}

void UIPopupVictory::OnCompleteTween() const {
    // An unset list differs from an empty one, which still opens the reward popup.
    if (!_resultData.Items) return PlayManager::Instance().OnEndReward();

    // The type picks the chest there: blue for `EPIC`, red for `RARE`.
    const bool isBoss = SceneLoadManager::Instance().CurSceneType == eSceneType::Boss;
    const Reward::Data reward{.ResultType = isBoss ? eResultType::EPIC : eResultType::RARE,
                              .Items = *_resultData.Items};
    UIManager::Instance().ActiveUI(eUIType::Reward, reward);
}

void UIPopupVictory::Fields(FieldList& fields) {
    UIScreen::Fields(fields);
    fields("EndDelayTime", _endDelayTime);
}
