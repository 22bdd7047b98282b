#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "tables/TableEnums.h"

class Label;

/// A counter of what the player holds: the gold of the current state, or the sum of some currencies. Its screen writes
/// it on each refresh; while it is live it follows every change that the event bus announces, so that a balance that
/// changes in a popup shows at once on the page below it.
class UIBalance final : public Component {
public:
    void Fields(FieldList& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Listen(bool isListening);

    void OnCost(eCostType type, float amount);
    void OnGold(int gold);
    void Show(double amount);

    std::vector<eCostType> _costs;  // shown as their sum; GOLD stands alone
    Handle<Label> _label;           // the label on the same node when the template names none
};
