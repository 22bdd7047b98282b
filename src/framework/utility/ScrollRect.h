#pragma once

#include "engine/base/Math.h"

class Node;
class ScrollView;

// A scroll view's node is its own mask. Content that fits the view stays where it is.

namespace ScrollRectEnsureVisible {

inline constexpr float CenterTime = 0.1f;  // seconds

/// Glides until `target` is as near to the middle of the view as it can get.
void CenterOnItem(ScrollView& scrollRect, const Node& target);
Vec2 GetWorldPointInWidget(const Node& target, Vec2 worldPoint);

}  // namespace ScrollRectEnsureVisible

namespace ScrollRectExtensions {

/// The normalized position along the axis on which the view scrolls.
float GetValue(const ScrollView& scrollRect);
void SetValue(ScrollView& scrollRect, float value);
/// Like `CenterOnItem`, but at once.
void ScrollToCenter(ScrollView& scrollRect, const Node& target);

}  // namespace ScrollRectExtensions
