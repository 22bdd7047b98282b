#pragma once

#include <deque>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/sprites/Sprite.h"

/// A ribbon along the path that its node has just taken. Its width is in world units whatever the node's scale.
/// Disabling it forgets the path.
class TrailRenderer final : public Drawable {
public:
    bool Emitting = true;

    /// Forgets the path, as is needed after a jump.
    void Clear() { _points.clear(); }

    void Draw(const DrawView& view) override;
    void Fields(FieldList& fields) override;

protected:
    void OnDisable() override { Clear(); }
    void OnAfterFrame() override;

private:
    struct Point {
        Vec2 position;
        float age = 0;
    };

    const Sprite* _sprite = nullptr;
    float _time = 0.25f;  // seconds for which a point stays
    float _step = 0.1f;
    float _additive = 0;
    std::vector<float> _width{0.2f, 0};  // from head to tail
    std::vector<Color> _colors;

    std::deque<Point> _points;  // the head first
};
