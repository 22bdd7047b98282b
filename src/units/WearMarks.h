#pragma once

#include "engine/scene/Component.h"

/// The cracks that a box or a barrack shows once it is badly hurt.
class WearMarks final : public Component {
public:
    void Show(float curHp, float maxHp) const;

    void Fields(FieldList& fields) override;

private:
    Handle<Node> _marks;
    float _below = 0.5f;  // the share of its HP under which they show
};
