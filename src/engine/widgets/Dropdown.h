#pragma once

#include <string>
#include <vector>

#include "engine/widgets/Button.h"

class Label;

/// A button that shows the chosen option and opens a list of all of them. The list is a copy of a hidden child, put in
/// front of the rest of the screen, with a copy of its item button for each option ("Item_0", "Item_1", ...). An
/// item's child named "Mark" shows on the chosen one. A tap beside the list closes it.
class Dropdown final : public Button {
public:
    void SetOptions(std::vector<std::string> options);

    /// Clamped to the options. Raises nothing.
    void SetValue(int index);

    bool IsOpen() const { return _overlay; }
    void Show();
    void Hide();

    /// The player has chosen another option.
    Signal<int> valueChanged;

    void OnPointerClick(const PointerEvent& event) override;
    void Fields(FieldList& fields) override;

protected:
    void OnCreate() override;
    void OnDisable() override { Hide(); }

private:
    void FillList(Node& list);
    void Choose(int index);

    Handle<Label> _caption;
    Handle<Node> _list;
    Handle<Button> _item;
    Handle<Node> _overlay;  // while open: covers the screen and holds the copy of the list
    std::vector<std::string> _options;
    int _value = 0;
};
