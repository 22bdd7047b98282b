#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class Label;

/// A number that floats up from a hit. Its node stays where it was shown; the template's animator moves the label.
class DamageNumber final : public Component {
public:
    void Show(Vec2 position, std::string_view text);
    bool IsAlive(double time) const { return time < _endTime; }
    const std::string& Text() const;

    void Fields(FieldList& fields) override;

private:
    Handle<Label> _label;
    Handle<Node> _scattered;
    Vec2 _scatter;        // canvas units to either side
    float _lifetime = 1;  // seconds

    double _endTime = 0;
};
