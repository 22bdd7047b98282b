/*
 * Converts points between the world, the screen and the viewport for a camera that looks along +z.
 * The conversions rest on one scale, the world units that a pixel covers at a given distance, and
 * the viewport versions only divide or multiply by the display's size on top of that.
 */
#include "engine/render/Camera.h"

#include "engine/host/Display.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace {

const RegisterComponent<Camera> CameraType("Camera");

constexpr float NearDistance = 0.01f;

}  // namespace

float Camera::UnitsPerPixel(float distance) const {
    if (Orthographic) return Width / Display::Size().x;
    // Half the angle spans half the height: at 60 degrees, a distance of 10 and a view 1000 pixels
    // high, a pixel covers 20 * 0.577 / 1000, about 0.0115 units.
    return 2 * distance * std::tan(glm::radians(FieldOfView / 2)) / Display::Size().y;
}

std::optional<Affine> Camera::PlaneToScreen(float z) const {
    const float distance = z - GetNode().Depth();
    // At distance 0 the scale below would be infinite, and behind the camera it would be negative
    // and mirror the picture.
    if (!Orthographic && distance < NearDistance) return std::nullopt;
    const float scale = 1 / UnitsPerPixel(distance);
    return Affine::Of(Display::Size() * 0.5f - GetNode().Position() * scale, 0, Vec2(scale));
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const std::optional<Affine> toScreen = PlaneToScreen(point.z);
    // A point whose plane cannot be projected lands at the centre of the view, and its z still
    // tells how far behind the camera it is.
    return {toScreen ? toScreen->Point(point) : Display::Size() * 0.5f, point.z - GetNode().Depth()};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    const float z = GetNode().Depth() + point.z;
    return {GetNode().Position() + (Vec2(point) - Display::Size() * 0.5f) * UnitsPerPixel(point.z), z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    return WorldToScreenPoint(point) / Vec3(Display::Size(), 1);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    return ScreenToWorldPoint(point * Vec3(Display::Size(), 1));
}

Vec2 Camera::ScreenToPlanePoint(Vec2 point, float z) const {
    return ScreenToWorldPoint({point, z - GetNode().Depth()});
}

void Camera::Fields(FieldList& fields) {
    fields("FieldOfView", FieldOfView);
    fields("Orthographic", Orthographic);
    fields("Width", Width);
    fields("Background", Background);
}
