/*
 * Converts between world, screen and canvas units, and walks the canvas's tree in two ways: in
 * child order to draw it, and in reverse to find what lies under a point, so that what is drawn
 * last is hit first. Both walks ask Widget::StyleOf at the nodes they reach for clipping and for
 * what shuts a branch out. FitToView keeps the node's origin in the middle of the view, which
 * WorldToScreen relies on.
 */
#include "engine/widgets/Canvas.h"

#include <ranges>

#include "engine/host/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneDrawing.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/PointerTarget.h"
#include "engine/widgets/Widgets.h"

namespace {

const RegisterComponent<Canvas> CanvasType("Canvas");

constexpr float CullMargin = 150;  // how far a list cell's badges and glows may reach out of it

Rect Widened(const Rect& rect, float margin) {
    return {rect.min - margin, rect.max + margin};
}

Affine ToScreenFor(const Node& node) {
    const Canvas* canvas = node.GetAbove<Canvas>();
    return canvas ? canvas->WorldToScreen() : Affine();
}

bool Covers(const Node& node, Vec2 worldPoint, float margin = 0) {
    const Affine& world = node.World();
    // A node scaled to nothing has no inverse to bring the point into its own space, so it covers
    // nothing.
    return std::abs(world.Determinant()) > 1e-12f &&
           Widened(node.LocalRect(), margin).Contains(world.Inverse().Point(worldPoint));
}

bool IsHit(const Node& node, Vec2 worldPoint) {
    return std::ranges::any_of(node.Components(), [&](const std::unique_ptr<Component>& component) {
        if (!component->IsEnabled()) return false;
        if (const auto* target = dynamic_cast<const PointerTarget*>(component.get())) {
            return target->CanBeHit() && Covers(node, worldPoint, target->HitMargin);
        }
        const auto* image = dynamic_cast<const Image*>(component.get());
        return image && image->Blocks && Covers(node, worldPoint);
    });
}

// Children come before the node itself, because they are drawn over it. A node that takes no
// pointer shuts out its whole branch; one that clips shuts out only its children, and only for
// points outside its rectangle.
Node* FindHit(Node& node, Vec2 worldPoint) {
    if (!node.IsActive()) return nullptr;
    const SubtreeStyle style = Widget::StyleOf(node);
    if (!style.takesPointer) return nullptr;
    if (!style.clips || Covers(node, worldPoint)) {
        for (const auto& child : node.Children() | std::views::reverse) {
            if (Node* hit = FindHit(*child, worldPoint)) return hit;
        }
    }
    return IsHit(node, worldPoint) ? &node : nullptr;
}

void DrawTree(Node& node, DrawView view, bool isCanvas = false) {
    const SubtreeStyle style = Widget::StyleOf(node);
    view.alpha *= style.alpha;
    if (view.alpha <= 0 || (!isCanvas && DrawNode(node, view))) return;

    if (style.clips) view.renderer.PushClip((view.toScreen * node.World()).Bounds(node.LocalRect()));
    for (const auto& child : node.Children()) {
        if (!child->IsActive()) continue;
        // A child without a size is never culled, since its rectangle does not tell where its
        // content lies.
        if (style.cullsChildren && child->Size() != Vec2()) {
            const Rect reach = (view.toScreen * child->World()).Bounds(Widened(child->LocalRect(), CullMargin));
            if (!reach.Overlaps(view.renderer.Clip())) continue;
        }
        DrawTree(*child, view);
    }
    if (style.clips) view.renderer.PopClip();
}

}  // namespace

float Canvas::ScaleFactor() {
    return Display::Size().x / Width;
}

Affine Canvas::WorldToScreen() const {
    // Read from the right: the inverse brings the canvas node to the origin, then the scale and
    // the shift put that origin in the middle of the screen.
    return Affine::Of(Display::Size() * 0.5f, 0, Vec2(ScaleFactor())) * GetNode().World().Inverse();
}

Vec2 Canvas::ScreenToCanvas(Vec2 point) {
    // On a display of 540 by 960 the factor is 0.5, so the pixel (540, 960) becomes (270, 480) /
    // 0.5 = (540, 960).
    return (point - Display::Size() * 0.5f) / ScaleFactor();
}

Vec2 Canvas::CanvasToScreen(Vec2 point) {
    return point * ScaleFactor() + Display::Size() * 0.5f;
}

Rect Canvas::ScreenRectOf(const Node& node) {
    return (ToScreenFor(node) * node.World()).Bounds(node.LocalRect());
}

Vec2 Canvas::ScreenToLocal(const Node& node, Vec2 point) {
    return (ToScreenFor(node) * node.World()).Inverse().Point(point);
}

bool Canvas::Contains(const Node& node, Vec2 screenPoint) {
    return Covers(node, ToScreenFor(node).Inverse().Point(screenPoint));
}

Node* Canvas::HitTest(Vec2 screenPoint) const {
    return FindHit(GetNode(), ScreenToWorld(screenPoint));
}

void Canvas::FitToView() {
    GetNode().SetPivot(Vec2(0.5f));
    GetNode().SetSize(Display::Size() / ScaleFactor());
}

void Canvas::Draw(const DrawView& view) {
    DrawTree(GetNode(), {view.renderer, WorldToScreen(), view.alpha}, true);
}

void Canvas::OnCreate() {
    FitToView();
    Widgets::Get().Add(*this);
}
