/*
 * Reads typed text from Input in each frame while the field has the focus, edits its string and
 * shows the result in a label. SetFocus is the one way in and out of typing, for presses,
 * submitting and disabling alike. Show derives the placeholder, text and cursor from the fields,
 * and running it every focused frame is what makes the caret blink.
 */
#include "engine/widgets/InputField.h"

#include "engine/host/Input.h"
#include "engine/scene/Fields.h"
#include "engine/text/Utf8.h"
#include "engine/time/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widgets.h"

namespace {

const RegisterComponent<InputField> InputFieldType("InputField");

constexpr double BlinkPeriod = 1;  // seconds

}  // namespace

void InputField::SetText(std::string_view text) {
    _text = text;
    _isSelected = false;
    Show();
}

void InputField::SetFocus(bool focus) {
    // Leaving early when nothing changes keeps a field without focus, on being disabled, from
    // taking the keyboard away from another.
    if (std::exchange(_hasFocus, focus) == focus) return;
    Input::Get().wantsText = focus;
    _isSelected = focus && !_text.empty();
    _blinkStart = Time::Real();
    Show();
}

void InputField::OnPointerDown(const PointerEvent&) {
    // Has an effect on a second press only: SetFocus then returns at once and the selection stays
    // off. On the first press SetFocus selects the text again.
    _isSelected = false;
    SetFocus(true);
}

void InputField::Fields(FieldList& fields) {
    PointerTarget::Fields(fields);
    fields("Label", _label);
    fields.Optional("Placeholder", _placeholder);
    fields("Text", _text);
    fields("MaxLength", MaxLength);
}

void InputField::OnFrame() {
    if (!_hasFocus) return;
    // Another field may have let go of the keyboard after this one took it.
    Input::Get().wantsText = true;
    if (!Input::TypedText().empty() || Input::ErasePressed()) Edit(Input::TypedText(), Input::ErasePressed());
    Show();

    if (Input::SubmitPressed()) {
        // Focus goes before the signal, so a listener that gives it back has the last word.
        SetFocus(false);
        submitted.Raise(_text);
    } else if (Input::PointerPressed() && Widgets::Get().TargetAt(Input::Pointer()) != this) {
        SetFocus(false);
    }
}

void InputField::Edit(std::string_view typed, bool erases) {
    const std::string before = _text;
    // Any edit uses up the selection: with "Ann" selected, typing "B" leaves "B", and erasing
    // leaves nothing.
    if (std::exchange(_isSelected, false)) _text.clear();
    // The limit counts characters, not bytes, and holds back typing only; SetText may exceed it.
    for (std::size_t next = 0; next < typed.size() && std::cmp_less(Utf8::Length(_text), MaxLength);) {
        const std::size_t start = next;
        // Next moves `next` past one character, whose bytes are then copied whole. Control
        // characters such as tabs and line breaks are dropped.
        if (Utf8::Next(typed, next) >= U' ') _text += typed.substr(start, next - start);
    }
    if (erases) _text.resize(Utf8::Previous(_text, _text.size()));
    _blinkStart = Time::Real();
    if (_text != before) edited.Raise(_text);
}

void InputField::Show() {
    if (_placeholder) _placeholder->SetActive(_text.empty() && !_hasFocus);
    if (!_label) return;
    _label->SetReadsTags(false);
    _label->Wrap = false;
    _label->SetText(_text);
    // Shown in the first half of each period: at 0.3 seconds yes, at 0.7 no, at 1.2 yes. Edits
    // restart the period, so the caret stays visible during typing.
    const bool showsCaret = _hasFocus && std::fmod(Time::Real() - _blinkStart, BlinkPeriod) < BlinkPeriod / 2;
    _label->ShownCursor = _isSelected  ? Label::Cursor::Selection
                          : showsCaret ? Label::Cursor::Caret
                                       : Label::Cursor::None;
}
