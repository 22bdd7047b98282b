#pragma once

#include "engine/base/Math.h"
#include "engine/render/Drawable.h"

/// The root of a tree of widgets. Its node's rectangle covers the view, wherever the node lies in the world: it is
/// always 1080 units wide, and 1920 or more high. Canvases are drawn over the world by `SortingOrder`, each in tree
/// order, with whatever sprites, rigs and particles hang in it. They do not nest.
class Canvas final : public Drawable {
public:
    static constexpr float Width = 1080;

    /// Screen pixels to a canvas unit.
    static float ScaleFactor();

    Affine WorldToScreen() const;
    Vec2 ScreenToWorld(Vec2 point) const { return WorldToScreen().Inverse().Point(point); }
    /// Canvas points are measured from the middle of the view.
    static Vec2 ScreenToCanvas(Vec2 point);
    static Vec2 CanvasToScreen(Vec2 point);

    // For a node on any canvas. For one that is on none, the world is taken for the screen.
    static Rect ScreenRectOf(const Node& node);
    static Vec2 ScreenToLocal(const Node& node, Vec2 point);
    static bool Contains(const Node& node, Vec2 screenPoint);

    /// The topmost node under a screen point that has a `PointerTarget` or a blocking `Image`.
    Node* HitTest(Vec2 screenPoint) const;
    /// Sizes the node to the view. The engine does it at the start of every frame.
    void FitToView();

    Role GetRole() const override { return Role::Overlay; }
    void Draw(const DrawView& view) override;

protected:
    void OnCreate() override;
};
