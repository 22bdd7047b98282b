#pragma once

#include <vector>

#include "engine/scene/Node.h"

/// A switch that shows one set of nodes and hides another. Until it is first set, they are as the template has them.
class Activate final : public Component {
public:
    std::vector<Handle<Node>> On, Off;

    bool Value() const { return IsValue; }
    void SetValue(bool value);
    /// Shows or hides the switch's own node.
    void SetActive(bool isEnable) { GetNode().SetActive(isEnable); }

    void Fields(FieldList& fields) override;

private:
    bool IsValue = false;
};

/// Shows or hides those of the nodes that still exist.
void SetAllActive(const std::vector<Handle<Node>>& nodes, bool isActive);
