/*
 * Keeps a label in step with the player's balances by listening to the event bus between
 * `OnEnable` and `OnDisable`. Enabling writes no amount; the label changes with the first matching
 * event or when a screen sets it.
 */
#include "ui/widgets/UIBalance.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/widgets/Label.h"
#include "framework/events/ObserverManager.h"
#include "framework/utility/ConvertMoney.h"
#include "player/UserDataManager.h"
#include "ui/widgets/ContentGates.h"

namespace {

const RegisterComponent<UIBalance> UIBalanceType("UIBalance");

}  // namespace

void UIBalance::OnEnable() {
    if (!_label) _label = GetNode().Get<Label>();
    if (HasPlayerRecord()) Listen(true);
}

void UIBalance::OnDisable() {
    if (ObserverManager::IsLoad()) Listen(false);
}

void UIBalance::Listen(bool isListening) {
    ObserverManager& events = ObserverManager::Instance();
    events.SetListener<eObserverType::Update_COST>(isListening, this, &UIBalance::OnCost);
    events.SetListener<eObserverType::Update_GOLD>(isListening, this, &UIBalance::OnGold);
}

void UIBalance::OnCost(eCostType type, float) {
    // The announced amount is ignored, since it covers one currency only. With two currencies
    // shown at 30 and 12, a change to either writes 42.
    if (std::ranges::count(_costs, type) == 0) return;
    // The others of a sum are read afresh, and each as its counter shows it, without what still flies to it.
    double sum = 0;
    for (const eCostType cost : _costs) sum += UserDataManager::Instance().ShownBalance(cost);
    Show(sum);
}

void UIBalance::OnGold(int gold) {
    // The amount is written as it comes and nothing is added, so GOLD must not share `_costs` with
    // other currencies.
    if (std::ranges::count(_costs, eCostType::GOLD) > 0) Show(gold);
}

void UIBalance::Show(double amount) {
    // Fractions are cut downwards: 99.9 is shown as 99, never as more than the player holds.
    if (_label) _label->SetText(ConvertMoney::Format(FloorToInt(amount)));
}

void UIBalance::Fields(FieldList& fields) {
    fields("Cost", _costs);
    fields.Optional("Label", _label);
}
