#pragma once

#include <string_view>

#include "engine/base/Math.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/Component.h"

class Renderer;

/// Where a drawable is being drawn: in the world, or on a canvas.
struct DrawView {
    Renderer& renderer;
    Affine toScreen;  // from the world, at the drawable's depth
    float alpha = 1;  // of the groups that it is in
};

/// A component that is drawn, while it is enabled. See SceneDrawing.h for the order.
class Drawable : public Component {
public:
    enum class Role {
        Picture,
        Model,   // on a canvas, what is below it is drawn sorted instead of in tree order
        Group,   // as `Model`, and in the world what is below it stays together
        Overlay  // is drawn after the world, and draws what is below it itself
    };

    SortingLayer Layer;
    int SortingOrder = 0;  // within the layer; higher is nearer

    /// An unknown name is logged and changes nothing.
    void SetSortingLayer(std::string_view name);

    virtual Role GetRole() const { return Role::Picture; }
    virtual void Draw(const DrawView& view) = 0;

    void Fields(FieldList& fields) override;
};

/// Keeps the drawables at and below its node together: they sort among themselves, and against everything else as one.
/// Left at the default layer and order, the group sorts where its hindmost member would.
class SortingGroup final : public Drawable {
public:
    Role GetRole() const override { return Role::Group; }
    void Draw(const DrawView&) override {}
};
