/*
 * Brings a target to the middle of a scroll view, gliding or at once, by writing the normalized
 * position that the view itself works out for it.
 */
#include "framework/utility/ScrollRect.h"

#include "engine/scene/Node.h"
#include "engine/time/Tween.h"
#include "engine/widgets/ScrollView.h"

void ScrollRectEnsureVisible::CenterOnItem(ScrollView& scrollRect, const Node& target) {
    // A glide that is still running would go on writing the position and pull against the new one,
    // so it has to end first.
    Tween::KillAll(scrollRect);
    Tween::Towards(
        scrollRect, [&scrollRect] { return scrollRect.NormalizedPosition(); },
        [&scrollRect](Vec2 position) { scrollRect.SetNormalizedPosition(position); },
        scrollRect.PositionCentering(target), CenterTime);
}

Vec2 ScrollRectEnsureVisible::GetWorldPointInWidget(const Node& target, Vec2 worldPoint) {
    return target.World().Inverse().Point(worldPoint);
}

float ScrollRectExtensions::GetValue(const ScrollView& scrollRect) {
    return scrollRect.IsHorizontal() ? scrollRect.NormalizedPosition().x : scrollRect.NormalizedPosition().y;
}

void ScrollRectExtensions::SetValue(ScrollView& scrollRect, float value) {
    // Both axes get the value, so the caller need not know which one scrolls.
    scrollRect.SetNormalizedPosition(Vec2(value));
}

void ScrollRectExtensions::ScrollToCenter(ScrollView& scrollRect, const Node& target) {
    scrollRect.SetNormalizedPosition(scrollRect.PositionCentering(target));
}
