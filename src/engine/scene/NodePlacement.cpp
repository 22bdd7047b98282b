/*
 * Keeps a node's local placement and derives its world placement from it on demand. The setters
 * store a local value through one helper, which marks the node and everything below it stale when
 * the value really changes. The world setters first convert into the parent's space and then use
 * the local ones. Refresh rebuilds the cached size and world values from the parent's and clears
 * the mark.
 */
#include "engine/scene/Node.h"

template <class T>
void Node::Place(T& member, const T& value) {
    if (member == value) return;
    member = value;
    Invalidate();
}

void Node::SetLayer(int layer) {
    Place(_layer, layer);
}

void Node::SetLocalPosition(Vec2 position) {
    Place(_position, position);
}

void Node::SetLocalDepth(float depth) {
    Place(_depth, depth);
}

void Node::SetLocalRotation(float degrees) {
    Place(_rotation, degrees);
}

void Node::SetLocalScale(Vec2 scale) {
    Place(_scale, scale);
}

void Node::ResetPlacement() {
    SetLocalPosition({});
    SetLocalDepth(0);
    SetLocalRotation(0);
    SetLocalScale(1);
}

void Node::SetPosition(Vec2 position) {
    // Refresh adds AnchorPoint() before the parent's transform, so it is taken off here. With an
    // unrotated, unscaled parent at x 10 and an anchor point at 2, a world x of 15 is stored as 3.
    SetLocalPosition(_parent ? _parent->World().Inverse().Point(position) - AnchorPoint() : position);
}

void Node::SetDepth(float depth) {
    SetLocalDepth(_parent ? depth - _parent->Depth() : depth);
}

void Node::SetRotation(float degrees) {
    // This undoes the sum in Refresh. With a handedness of -1 and a parent at 30 degrees, 50 is
    // stored as -20, and 30 + -20 * -1 gives 50 again.
    SetLocalRotation(_parent ? (degrees - _parent->Rotation()) * _parent->Handedness() : degrees);
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    Place(_anchorMin, min);
    Place(_anchorMax, max);
}

void Node::SetPivot(Vec2 pivot) {
    Place(_pivot, pivot);
}

void Node::SetSizeDelta(Vec2 delta) {
    Place(_sizeDelta, delta);
}

Vec2 Node::AnchorSpan() const {
    return _parent ? _parent->Size() * (_anchorMax - _anchorMin) : Vec2();
}

Vec2 Node::AnchorPoint() const {
    // Measured from the parent's pivot: in a parent 200 wide with pivot 0.5, both anchors at 1
    // give 100.
    return _parent ? _parent->Size() * (glm::mix(_anchorMin, _anchorMax, _pivot) - _parent->_pivot) : Vec2();
}

void Node::Refresh() const {
    _size = AnchorSpan() + _sizeDelta;
    _world = Affine::Of(AnchorPoint() + _position, _rotation, _scale);
    _worldDepth = _depth;
    _worldRotation = _rotation;
    _worldScale = _scale;
    if (_parent) {
        // World() is called before the parent's cached fields are read directly below; keep that
        // order, since those fields are filled by the parent's own Refresh.
        _world = _parent->World() * _world;
        _worldDepth += _parent->_worldDepth;
        _worldRotation = _parent->_worldRotation + _rotation * _parent->Handedness();
        _worldScale *= _parent->_worldScale;
    }
    _stale = false;
}

void Node::Invalidate() {
    // A stale node's subtree was marked along with it, so the walk can stop here. Components are
    // therefore told once, not again for further changes until a Refresh.
    if (_stale) return;
    _stale = true;
    for (const auto& child : _children) child->Invalidate();
    if (!_hasWatchers) return;
    for (const auto& component : _components) component->OnPlacementChanged();
}
