#pragma once

#include <string_view>

#include "engine/scene/Node.h"

class Activate;
class Label;

/// The face of a button that shows a price and can be dimmed. A dimmed button still takes clicks.
class UIBtnInfo final : public Component {
public:
    void SetText(std::string_view text);
    bool IsDim() const { return _Dim && _Dim->IsActive(); }
    void SetIsDim(bool isDim);
    /// Throws the face's second switch, such as the one between a price and "MAX".
    void SetIsDimValue(bool value);

    bool Active() const { return GetNode().IsActive(); }
    void SetActive(bool isActive) { GetNode().SetActive(isActive); }

    void Fields(FieldList& fields) override;

private:
    Handle<Label> _Value;
    Handle<Node> _Dim;
    Handle<Activate> _IsDim;
};
