#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

/// Looks along +z from its node, whose rotation and scale it ignores. The world is drawn through the first enabled
/// perspective camera in the scene. An orthographic one only converts points: it goes where the canvases are.
///
/// Screen points are pixels and viewport points run from 0 to 1, both from the bottom left of the view. Their z is the
/// distance in front of the camera.
class Camera final : public Component {
public:
    float FieldOfView = 60;  // degrees, from the bottom of the view to its top
    bool Orthographic = false;
    float Width = 1080;  // units across the view of an orthographic camera
    Color Background{0, 0, 0};

    /// From the world's plane at depth `z` to the screen; nothing for a plane that is not in front of the camera.
    std::optional<Affine> PlaneToScreen(float z) const;

    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    /// Where the ray through a screen point meets the plane at depth `z`.
    Vec2 ScreenToPlanePoint(Vec2 point, float z) const;

    void Fields(FieldList& fields) override;

private:
    float UnitsPerPixel(float distance) const;
};
