#pragma once

#include "engine/base/Math.h"

/// The path of a lobbed shot: a parabola from `start` to `end` that bends towards `top`.
struct BezierCurve {
    Vec2 start, top, end;

    /// Past 1 it runs on beyond `end`.
    Vec2 At(float t) const { return start * (1 - t) * (1 - t) + top * 2.0f * t * (1 - t) + end * t * t; }

    float ApproximateLength() const {
        constexpr int Chords = 10;
        float length = 0;
        for (int i = 0; i < Chords; ++i) {
            length += glm::distance(At(static_cast<float>(i) / Chords), At(static_cast<float>(i + 1) / Chords));
        }
        return length;
    }
};

/// A shot's progress along a curve.
class BezierFlight {
public:
    void Start(const BezierCurve& curve) {
        _curve = curve;
        _CurveLength = curve.ApproximateLength();
        _PreviousPosition = curve.start;
        _t = 0.001f;
    }

    /// Goes on by about `distance`, and gives the step that it made.
    Vec2 Advance(float distance) {
        _t += distance / _CurveLength;
        const Vec2 from = _PreviousPosition;
        _PreviousPosition = _curve.At(_t);
        return _PreviousPosition - from;
    }

    const BezierCurve& Curve() const { return _curve; }
    Vec2 Position() const { return _PreviousPosition; }

private:
    BezierCurve _curve;
    float _CurveLength = 1;
    float _t = 0;
    Vec2 _PreviousPosition;
};
