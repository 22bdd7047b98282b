#pragma once

#include "engine/base/Math.h"
#include "framework/pool/PoolObject.h"

class TrailRenderer;

/// The streak or smoke behind a shot. It lives for its own time, so it fades where the shot ended.
class TrailObject final : public PoolObject {
public:
    void UpdateObject() override;
    void End() override;
    void Run(Node& target);

    void Fields(FieldList& fields) override;

private:
    bool _isUpdate() const override { return true; }

    float _duration = 2;  // seconds
    Vec2 _offset{-0.05f, 0};
    Vec2 _scale{0.1f, 0.05f};
    Handle<TrailRenderer> _renderer;
    TargetHandle<Node> _target;
};
