#pragma once

#include "engine/render/Drawable.h"

class Node;

/// Draws a whole frame into the display's view: the world through its camera, then the overlays in their order.
/// The world is sorted by layer, then order, then depth (far first), then place in the tree.
void DrawScene(Renderer& renderer);

/// For an overlay that walks its own tree: draws the enabled drawables of one node. Returns true when that has covered
/// the node's descendants too, as it does for a rig or a sorting group, whose parts are drawn sorted.
bool DrawNode(Node& node, const DrawView& view);
