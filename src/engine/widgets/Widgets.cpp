/*
 * Turns the frame's pointer and wheel state into calls on pointer targets, and keeps the lists of
 * canvases and arrangers. BeginFrame leads to Press, Hold or Release, which share three fields:
 * the node under a press that may still become a drag, the target owed a pointer up, and the
 * target being dragged. Any call on a target may disable or destroy others, so liveness is checked
 * again between calls.
 */
#include "engine/widgets/Widgets.h"

#include <ranges>

#include "engine/host/Display.h"
#include "engine/host/Input.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Arranger.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"

namespace {

constexpr float DragThreshold = 20;  // canvas units

// Looks at this node alone, not its parents, and accepts null so that a missed hit test can be
// passed straight in.
PointerTarget* TargetOn(const Node* node) {
    if (!node) return nullptr;
    for (const auto& component : node->Components()) {
        auto* target = dynamic_cast<PointerTarget*>(component.get());
        if (target && target->IsLive() && target->CanBeHit()) return target;
    }
    return nullptr;
}

PointerTarget* FindDragTarget(const Node* node, Vec2 direction) {
    for (; node; node = node->Parent()) {
        PointerTarget* target = TargetOn(node);
        if (target && target->TakesDrag(direction)) return target;
    }
    return nullptr;
}

bool IsLive(const Handle<PointerTarget>& target) {
    return target && target->IsLive();
}

}  // namespace

Node* Widgets::HitTest(Vec2 point) const {
    if (!Rect{Vec2(), Display::Size()}.Contains(point)) return nullptr;
    const std::vector<Canvas*> canvases = LiveCanvases();
    // LiveCanvases sorts upwards, so the reverse order asks the topmost canvas first.
    for (const Canvas* canvas : canvases | std::views::reverse) {
        if (Node* hit = canvas->HitTest(point)) return hit;
    }
    return nullptr;
}

PointerTarget* Widgets::TargetAt(Vec2 point) const {
    return TargetOn(HitTest(point));
}

std::vector<Button*> Widgets::LiveButtons() const {
    std::vector<Button*> buttons;
    for (const Canvas* canvas : LiveCanvases()) {
        std::ranges::copy_if(canvas->GetNode().AllBelow<Button>(), std::back_inserter(buttons), &Button::IsLive);
    }
    return buttons;
}

std::optional<Vec2> Widgets::FindPointOn(const PointerTarget& target) const {
    const Rect rect = Canvas::ScreenRectOf(target.GetNode());
    // Tries the centre, then points near the edges, so a partly covered target can still be found.
    // In a rectangle 200 wide, x is tried at 100, 10 and 190.
    for (const float y : {0.5f, 0.95f, 0.05f}) {
        for (const float x : {0.5f, 0.05f, 0.95f}) {
            const Vec2 point = rect.min + rect.Size() * Vec2(x, y);
            if (TargetAt(point) == &target) return point;
        }
    }
    return std::nullopt;
}

void Widgets::UpdateLayout() {
    // A component dropped here while disabled must be added again when it is enabled, as Layout
    // does.
    std::erase_if(_arrangers, [](const Handle<Component>& component) { return !component || !component->IsLive(); });
    Arranger::ArrangeAll(_arrangers);
}

void Widgets::Add(Canvas& canvas) {
    std::erase_if(_canvases, [](const Handle<Canvas>& listed) { return !listed; });
    _canvases.emplace_back(canvas);
}

void Widgets::AddArranger(Component& component) {
    if (std::ranges::find(_arrangers, &component, &Handle<Component>::Get) == _arrangers.end()) {
        _arrangers.emplace_back(component);
    }
}

void Widgets::BeginFrame() {
    for (Canvas* canvas : _canvases) {
        if (canvas) canvas->FitToView();
    }

    if (Input::PointerPressed()) _pressPosition = Input::Pointer();
    const PointerEvent event{Input::Pointer(), _pressPosition};
    // Turning input off lets go of whatever is held, without a click.
    if (!inputEnabled) return Release(event, false);

    if (Input::PointerPressed()) {
        Press(event);
    } else {
        // Runs in the frame of the release too, so a last quick movement can still become a drag
        // instead of a click. Without a press, both calls find nothing to do.
        Hold(event);
        if (!Input::PointerHeld()) Release(event, true);
    }
    if (Input::Wheel() != 0) Scroll(event.position, Input::Wheel());
}

std::vector<Canvas*> Widgets::LiveCanvases() const {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : _canvases) {
        if (canvas && canvas->IsLive()) canvases.push_back(canvas);
    }
    // Stable, so among canvases of equal order the one added later counts as higher.
    std::ranges::stable_sort(canvases, {}, &Canvas::SortingOrder);
    return canvases;
}

void Widgets::Press(const PointerEvent& event) {
    // Ends a press whose release was not seen, before its targets are replaced.
    Release(event, false);
    _pressedNode = HitTest(event.position);
    _pressed = TargetOn(_pressedNode);
    // Tells each target from the hit node upwards before the pressed one gets its pointer down;
    // this is how a moving scroll view stops under a press on its content.
    for (const Node* node = _pressedNode; node; node = node->Parent()) {
        if (PointerTarget* target = TargetOn(node)) target->OnPressInside();
    }
    if (_pressed) _pressed->OnPointerDown(event);
}

void Widgets::Hold(const PointerEvent& event) {
    const Vec2 travel = event.position - event.pressPosition;
    // The threshold is scaled from canvas units to the pixels of the travel. While no target takes
    // the drag, the node is kept and the search repeats each frame with the current direction.
    if (_pressedNode && glm::length(travel) > DragThreshold * Canvas::ScaleFactor()) {
        _dragged = FindDragTarget(_pressedNode, travel);
        if (_dragged) {
            _pressedNode = nullptr;
            // A target that loses the press to another, such as a button inside a scroll view,
            // gets its pointer up now and no click later. If it takes the drag itself, it stays
            // pressed and gets its pointer up on release.
            if (_pressed != _dragged) {
                const Handle<PointerTarget> abandoned = std::exchange(_pressed, nullptr);
                if (IsLive(abandoned)) abandoned->OnPointerUp(event);
            }
            if (IsLive(_dragged)) _dragged->OnDragBegin(event);
        }
    }
    // Forgotten for good, so a target that comes back to life during the same press does not
    // resume it.
    if (!IsLive(_pressed)) _pressed = nullptr;
    if (!IsLive(_dragged)) _dragged = nullptr;
    if (_dragged) _dragged->OnDrag(event);
}

void Widgets::Release(const PointerEvent& event, bool mayClick) {
    // The fields are emptied before any call, so a callback that leads back here finds no press to
    // end twice.
    const Handle<PointerTarget> pressed = std::exchange(_pressed, nullptr);
    const Handle<PointerTarget> dragged = std::exchange(_dragged, nullptr);
    _pressedNode = nullptr;

    // Decided first, since letting go may itself move or cover the target.
    const bool clicks = mayClick && pressed && !dragged && TargetAt(event.position) == pressed.Get();
    if (IsLive(pressed)) pressed->OnPointerUp(event);
    // Checked again, because OnPointerUp may have disabled or destroyed the target.
    if (clicks && IsLive(pressed)) pressed->OnPointerClick(event);
    if (IsLive(dragged)) dragged->OnDragEnd(event);
}

void Widgets::Scroll(Vec2 point, float notches) const {
    const Node* hit = HitTest(point);
    PointerTarget* target = FindDragTarget(hit, {0, 1});
    // A second full walk up the tree, so an upright target further out wins over a sideways one
    // nearer the pointer.
    if (!target) target = FindDragTarget(hit, {1, 0});
    if (target) target->OnWheel(notches);
}
