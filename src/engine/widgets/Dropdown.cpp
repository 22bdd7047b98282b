/*
 * Builds the open list on demand: Show lays an overlay button over the canvas, clones the hidden
 * list into it, and FillList clones the item for each option. The overlay's handle is also the
 * open state, so Hide only has to destroy that node. A choice, a tap on the overlay, new options
 * and disabling all close the list through Hide.
 */
#include "engine/widgets/Dropdown.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

namespace {

const RegisterComponent<Dropdown> DropdownType("Dropdown");

/// The ancestor that hangs directly on the canvas.
Node& ScreenOf(Node& node) {
    Node* parent = node.Parent();
    return parent && !parent->Get<Canvas>() ? ScreenOf(*parent) : node;
}

/// Moves a node up or down until all of it is in view.
void KeepInside(Node& node, const Rect& view) {
    const Rect rect = node.WorldRect();
    // The top edge wins when the node is taller than the view. In a view from -960 to 960, a node
    // from -1000 to -400 moves up by 40, and one from 700 to 1000 moves down by 40.
    const float shift = std::min(std::max(view.min.y - rect.min.y, 0.0f), view.max.y - rect.max.y);
    node.SetPosition(node.Position() + Vec2(0, shift));
}

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
    // An open list would still offer the old options. Setting the value again below clamps it to
    // the new ones and refreshes the caption.
    Hide();
    _options = std::move(options);
    SetValue(_value);
}

void Dropdown::SetValue(int index) {
    // The cast keeps the subtraction signed, so no options give an upper bound of -1, which the
    // outer max turns into 0. With three options, 4 becomes 2.
    _value = std::max(0, std::min(index, static_cast<int>(_options.size()) - 1));
    if (_caption) _caption->SetText(_options.empty() ? "" : _options[_value]);
}

void Dropdown::Show() {
    const Canvas* canvas = GetNode().GetAbove<Canvas>();
    if (IsOpen() || !IsLive() || !canvas || _options.empty()) return;

    _overlay = ScreenOf(GetNode()).AddChild("DropdownOverlay");
    _overlay->SetSize(canvas->GetNode().Size());
    _overlay->SetPosition(canvas->GetNode().Position());
    _overlay->Add<Button>().clicked.Add(*this, [this] { Hide(); });

    Node& list = _list->Clone(_list->Parent());
    // Read while the copy still lies under the list's own parent, to which its anchors refer, and
    // put back after the move. Point anchors then keep the size from following the overlay.
    const Vec2 size = list.Size();
    const Vec2 position = list.Position();
    list.SetParent(_overlay);
    list.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    list.SetSize(size);
    list.SetPosition(position);
    FillList(list);
    // Comes after FillList, whose layout can change the list's size.
    KeepInside(list, canvas->GetNode().WorldRect());
}

void Dropdown::Hide() {
    if (_overlay) _overlay->Destroy();
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
    Button::OnPointerClick(event);
    if (Interactable) Show();
}

void Dropdown::Fields(FieldList& fields) {
    Button::Fields(fields);
    fields("Caption", _caption);
    fields("List", _list);
    fields("Item", _item);
    fields("Options", _options);
    fields("Value", _value);
}

void Dropdown::OnCreate() {
    if (_list) _list->SetActive(false);
    SetValue(_value);
}

void Dropdown::FillList(Node& list) {
    // `_item` refers to the button in the hidden original, so its counterpart in the copy is
    // looked up by name.
    Node* pattern = list.FindBelow(_item->GetNode().Name());
    if (!pattern) return Log::Error("{}: the item must lie in the list", GetNode().FullPath());

    const Node* chosen = nullptr;
    for (int i = 0; i < std::ssize(_options); ++i) {
        Node& item = pattern->Clone(pattern->Parent());
        item.SetName(fmt::format("Item_{}", i));
        item.SetActive(true);
        item.Get<Button>()->clicked.Add(*this, [this, i] { Choose(i); });
        if (Label* label = item.GetBelow<Label>()) label->SetText(_options[i]);
        if (Node* mark = item.FindBelow("Mark")) mark->SetActive(i == _value);
        if (i == _value) chosen = &item;
    }
    pattern->Destroy();
    list.SetActive(true);
    Arranger::Arrange(list);
    // Centering needs the sizes that Arrange has just settled. `chosen` is set by then: Show
    // refuses an empty list, and SetValue keeps `_value` within the options.
    if (ScrollView* view = list.GetBelow<ScrollView>()) view->SetNormalizedPosition(view->PositionCentering(*chosen));
}

// The list is closed and the value stored before the signal goes out, so listeners see the new
// state. Choosing the current option only closes the list.
void Dropdown::Choose(int index) {
    Hide();
    if (index == _value) return;
    SetValue(index);
    valueChanged.Raise(index);
}
