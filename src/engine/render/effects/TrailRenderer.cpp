/*
 * Keeps the node's recent positions in a deque, head first, and draws a ribbon through them.
 * OnAfterFrame ages the points, drops expired ones and renews the head; Draw turns each pair of
 * neighbours into one four-cornered polygon.
 */
#include "engine/render/effects/TrailRenderer.h"

#include <array>

#include "engine/render/Renderer.h"
#include "engine/render/effects/Ramp.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"

namespace {
const RegisterComponent<TrailRenderer> TrailRendererType("TrailRenderer");
}

void TrailRenderer::OnAfterFrame() {
    for (Point& point : _points) point.age += Time::Delta();
    while (!_points.empty() && _points.back().age > _time) _points.pop_back();
    // Ageing has already run, so a trail that stops emitting still shrinks from its tail.
    if (!Emitting) return;

    // The head follows the node, and is left behind as a point once it is a step from the one before.
    if (_points.size() >= 2 && glm::distance(_points[0].position, _points[1].position) < _step) _points.pop_front();
    // With a step of 0.1, a head 0.04 from the next point has just been removed and is replaced
    // here; one 0.12 away stays, and a new head joins it.
    _points.push_front({GetNode().Position()});
}

void TrailRenderer::Draw(const DrawView& view) {
    if (_points.size() < 2) return;
    const size_t last = _points.size() - 1;
    const Texture* texture = _sprite ? _sprite->texture : nullptr;
    const Rect uv = _sprite ? _sprite->uv : Rect();

    // The ribbon's right and left edge at a point.
    const auto edges = [&](size_t index) {
        const float t = float(index) / float(last);
        const Vec2 ahead = _points[index == 0 ? 0 : index - 1].position;
        // The direction runs between both neighbours, which evens out bends; at either end the
        // point itself stands in for the missing one.
        const Vec2 along = Normalized(ahead - _points[std::min(index + 1, last)].position);
        const Vec2 side = Vec2(-along.y, along.x) * SampleRamp(_width, t, 0.0f) * 0.5f;
        const float u = Lerp(uv.max.x, uv.min.x, t);
        return std::pair(Vertex{view.toScreen.Point(_points[index].position - side), {u, uv.min.y}},
                         Vertex{view.toScreen.Point(_points[index].position + side), {u, uv.max.y}});
    };

    auto front = edges(0);
    for (size_t index = 1; index <= last; ++index) {
        const auto back = edges(index);
        // Each polygon has one tint, taken at its middle: three points give samples at 0.25 and
        // 0.75.
        Color color = SampleRamp(_colors, (float(index) - 0.5f) / float(last), Color());
        color.a *= view.alpha;
        view.renderer.DrawPolygon(texture, std::array{back.first, front.first, front.second, back.second},
                                  {.tint = color, .additive = _additive});
        front = back;
    }
}

void TrailRenderer::Fields(FieldList& fields) {
    Drawable::Fields(fields);
    fields("Sprite", _sprite);
    fields("Emitting", Emitting);
    fields("Time", _time);
    fields("Step", _step);
    fields("Width", _width);
    fields("Colors", _colors);
    fields("Additive", _additive);
}
