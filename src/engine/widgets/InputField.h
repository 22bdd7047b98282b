#pragma once

#include <string>
#include <string_view>

#include "engine/base/Signal.h"
#include "engine/widgets/PointerTarget.h"

class Label;

/// One line of text that the player types. A press gives it the keyboard and selects what it holds, so that typing
/// replaces that; a second press, to add to it. Enter, or a press elsewhere, ends the typing.
class InputField final : public PointerTarget {
public:
    int MaxLength = 32;  // characters that can be typed

    const std::string& Text() const { return _text; }
    /// Raises nothing.
    void SetText(std::string_view text);

    void SetFocus(bool focus);

    Signal<const std::string&> edited;
    Signal<const std::string&> submitted;

    void OnPointerDown(const PointerEvent& event) override;
    void Fields(FieldList& fields) override;

protected:
    void OnCreate() override { Show(); }
    void OnDisable() override { SetFocus(false); }

private:
    void OnFrame() override;
    void Edit(std::string_view typed, bool erases);
    void Show();

    Handle<Label> _label;
    Handle<Node> _placeholder;  // shown while there is no text
    std::string _text;
    bool _hasFocus = false;
    bool _isSelected = false;
    double _blinkStart = 0;  // real time
};
