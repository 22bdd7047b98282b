/*
 * Finds what a ray or circle hits, in two ways. The plain casts pass their arguments on to the
 * physics world. The custom ones use no colliders: they go through the active enemy units and
 * treat each as a circle around its position, using the distance functions at the end.
 */
#include "framework/utility/RaycastUtility.h"

#include "battle/field/UnitManager.h"
#include "engine/scene/Node.h"
#include "units/base/BaseUnit.h"

namespace {

// `layer` is a single layer number compared for equality, not a mask as in the physics casts. The
// hits keep the order of the unit list and are not sorted by distance.
std::vector<BaseUnit*> EnemiesWhere(int layer, auto isHit) {
    std::vector<BaseUnit*> hit;
    for (BaseUnit* enemy : UnitManager::Instance().ActiveEnemyUnits()) {
        if (enemy->IsDie() || enemy->GetNode().Layer() != layer) continue;
        if (isHit(enemy->Pos(), enemy->GetSizeX())) hit.push_back(enemy);
    }
    return hit;
}

}  // namespace

CastHit RaycastUtility::Raycast(const Node& target, Vec2 origin, Vec2 direction, float distance, LayerMask layerMask) {
    return Physics::Get().Raycast(origin, direction, distance, layerMask, &target);
}

std::vector<CastHit> RaycastUtility::RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask layerMask) {
    return Physics::Get().RaycastAll(origin, direction, distance, layerMask);
}

std::vector<CastHit> RaycastUtility::CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                                                   LayerMask layerMask) {
    return Physics::Get().CircleCastAll(origin, radius, direction, distance, layerMask);
}

// The circle is tested at `origin` only and is not swept along a path.
std::vector<BaseUnit*> RaycastUtility::CustomCircleCastAll(Vec2 origin, Vec2, float, int layer, float radius) {
    return EnemiesWhere(layer,
                        [=](Vec2 center, float size) { return IsCircleIntersect(origin, radius, center, size); });
}

std::vector<BaseUnit*> RaycastUtility::CustomRaycastAll(Vec2 origin, Vec2 direction, float distance, int layer) {
    return EnemiesWhere(
        layer, [=](Vec2 center, float size) { return IsPointNearLine(origin, direction, distance, center, size); });
}

float RaycastUtility::DistancePointToLine(Vec2 point, Vec2 lineStart, Vec2 lineEnd) {
    const Vec2 line = lineEnd - lineStart;
    const float lengthSquared = glm::dot(line, line);
    // How far along the line the nearest point lies, held between 0 and 1 so that past an end the
    // distance is to that end. For a line from (0, 0) to (4, 0) and the point (6, 0), 24 / 16 is
    // cut to 1, which gives a distance of 2. A line without length counts as its start point.
    const float along = lengthSquared > 0 ? Clamp01(glm::dot(point - lineStart, line) / lengthSquared) : 0;
    return glm::distance(point, lineStart + line * along);
}

bool RaycastUtility::IsPointNearLine(Vec2 lineOrigin, Vec2 lineDirection, float lineLength, Vec2 point,
                                     float pointRadius) {
    // The length is a true distance only when the direction has length 1; a longer direction
    // stretches the line.
    return DistancePointToLine(point, lineOrigin, lineOrigin + lineDirection * lineLength) <= pointRadius;
}

bool RaycastUtility::IsCircleIntersect(Vec2 center1, float radius1, Vec2 center2, float radius2) {
    // Circles that just touch count as a hit.
    return glm::distance(center1, center2) <= radius1 + radius2;
}
