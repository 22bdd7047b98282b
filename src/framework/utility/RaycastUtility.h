#pragma once

#include <vector>

#include "engine/physics/Physics.h"

class BaseUnit;

/// Hit tests in the plane.
class RaycastUtility {
public:
    /// The nearest hit on anything but `target` itself.
    static CastHit Raycast(const Node& target, Vec2 origin, Vec2 direction, float distance, LayerMask layerMask);
    static std::vector<CastHit> RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask layerMask);
    static std::vector<CastHit> CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                                              LayerMask layerMask);

    // Without physics: the live enemies on a layer, each taken as a circle of its size.

    /// Those that meet the circle at `origin`. It is not swept: the direction and the distance play no part.
    static std::vector<BaseUnit*> CustomCircleCastAll(Vec2 origin, Vec2 direction, float distance, int layer,
                                                      float radius);
    static std::vector<BaseUnit*> CustomRaycastAll(Vec2 origin, Vec2 direction, float distance, int layer);

    /// To the nearest point of the segment.
    static float DistancePointToLine(Vec2 point, Vec2 lineStart, Vec2 lineEnd);
    static bool IsPointNearLine(Vec2 lineOrigin, Vec2 lineDirection, float lineLength, Vec2 point, float pointRadius);
    static bool IsCircleIntersect(Vec2 center1, float radius1, Vec2 center2, float radius2);
};
