/*
 * Takes the player through one tutorial step at a time by framing a target and passing the
 * overlay's tap on to it. `RefreshUI` stores the step and its target, and `FrameControl` then
 * keeps the frame on a control after each frame. A tap, or a drag for some steps, ends in
 * `OnClick`, which clears `_tableData`, raises the target's click and asks the tutorial manager
 * whether the chain is over. `_tableData` is the state that the methods share: while it is null no
 * pointer shows and taps do nothing. The row behind it is not owned and must outlive the step.
 */
#include "ui/overlays/UITutorial.h"

#include "engine/scene/Fields.h"
#include "engine/time/Tween.h"
#include "engine/widgets/ScrollView.h"
#include "framework/utility/Utility.h"
#include "player/tutorial/TutorialManager.h"
#include "ui/lists/UIBaseSlot.h"
#include "ui/widgets/UIButton.h"

namespace {

/// The overlay's button, which also tells it of a drag.
class UITutorialTouch final : public UIButton {
public:
    bool TakesDrag(Vec2) const override { return true; }
    // There is no null check, so this button must lie below a `UITutorial` node.
    void OnDragBegin(const PointerEvent&) override { GetNode().GetAbove<UITutorial>()->OnClickDrag(); }
};

const RegisterComponent<UITutorial> UITutorialType("UITutorial");
const RegisterComponent<UITutorialTouch> UITutorialTouchType("UITutorialTouch");

/// Scrolls the list that a control lies in as far along as its cell is among the cells.
void ScrollToCell(const Node& control) {
    const auto* cell = control.GetAbove<UIBaseSlot>();
    auto* view = cell ? cell->GetNode().GetAbove<ScrollView>() : nullptr;
    if (!view) return;

    const Node& content = view->Content();
    const Node* child = content.Find(cell->GetNode().Name());
    // The index is scaled to 0..1: the second of five cells gives 1 / 4 = 0.25. The `max` keeps a
    // list of one cell from dividing by zero, and a cell that is not found counts as the start.
    const float along = child ? static_cast<float>(child->SiblingIndex()) / std::max(content.ChildCount() - 1, 1) : 0;
    Tween::Towards(
        *view, [view] { return view->NormalizedPosition(); }, [view](Vec2 to) { view->SetNormalizedPosition(to); },
        view->IsHorizontal() ? Vec2(along, 0) : Vec2(0, 1 - along), UITutorial::ScrollTime);
}

}  // namespace

void UITutorial::RefreshUI(const OpenData& data) {
    UIScreen::RefreshUI(data);
    // Without step data the current step stays, and only its pointer is shown again.
    if (const auto* step = data.As<UIData>()) Begin(*step);
    ShowPointer();
}

void UITutorial::Begin(const UIData& step) {
    _tableData = step.Data;
    _targetRectTf = step.Rect;
    _targetButton = step.Rect ? step.Rect->Get<UIButton>() : nullptr;

    if (step.Rect) {
        ScrollToCell(*step.Rect);
        // The list may still be scrolling at this point. `OnAfterFrame` repeats the framing, so
        // the frame moves along with the control.
        FrameControl();
    } else if (const Node* object = step.WorldObject) {
        _moveRect->SetSize(Vec2(ObjectFrameSize));
        // An object is framed just once, here: `_targetRectTf` is null for such a step, so
        // `FrameControl` leaves the frame alone.
        _moveRect->SetPosition(Utility::ConvertWorldToUIPos(Vec3(object->Position(), object->Depth())));
    }
}

void UITutorial::FrameControl() {
    if (!_targetRectTf) return;
    const Rect target = _targetRectTf->WorldRect();
    _moveRect->SetSize(target.Size());
    _moveRect->SetPosition(target.Center());
}

void UITutorial::ShowPointer() {
    const eTutorialCursorType cursor = _tableData ? _tableData->Cursor : eTutorialCursorType::NONE;
    _imgTouch_01->SetActive(cursor == eTutorialCursorType::TOUCH_01);
    _imgTouch_02->SetActive(cursor == eTutorialCursorType::TOUCH_02);
    _imgTouch_03->SetActive(cursor == eTutorialCursorType::TOUCH_03);
}

void UITutorial::OnClick() {
    // The step is cleared before anything is called, so a handler that comes back into `OnClick`
    // finds nothing left to end.
    const TutorialTableData* step = std::exchange(_tableData, nullptr);
    if (!step) return;
    ShowPointer();
    // Raising the signal directly skips the button's own `OnPointerClick`, and with it the click
    // lock, the sound and the ad. Its `Report` still runs, because that listens to the same
    // signal.
    if (_targetButton) _targetButton->clicked.Raise();

    const bool hasChainEnded = !TutorialManager::IsLoad() || TutorialManager::Instance().OnEndTutorial(step);
    // The handlers above may have destroyed this overlay, for example by changing the screen.
    if (hasChainEnded && !IsDestroyed()) DeactiveUI(true);
}

void UITutorial::OnClickDrag() {
    if (_tableData && !_tableData->IsTargetUI()) OnClick();
}

void UITutorial::Fields(FieldList& fields) {
    UIScreen::Fields(fields);
    fields("ImgTouch_01", _imgTouch_01);
    fields("ImgTouch_02", _imgTouch_02);
    fields("ImgTouch_03", _imgTouch_03);
    fields("MoveRect", _moveRect);
}
