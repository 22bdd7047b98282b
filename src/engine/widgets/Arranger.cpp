/*
 * Walks a node tree once: the first enabled arranger on a node acts before its children are
 * visited, then again after them. ArrangeAll numbers its passes, and an arranger keeps the number
 * of the last one that reached it, so one already covered through an ancestor is skipped.
 */
#include "engine/widgets/Arranger.h"

#include "engine/scene/Node.h"

void Arranger::Arrange(Node& node) {
    Arranger* arranger = nullptr;
    for (const auto& component : node.Components()) {
        if (!arranger && component->IsEnabled()) arranger = dynamic_cast<Arranger*>(component.get());
    }
    if (arranger) arranger->BeforeChildren();
    for (const auto& child : node.Children()) {
        if (child->IsActive()) Arrange(*child);
    }
    if (!arranger) return;
    arranger->AfterChildren();
    arranger->_lastPass = _pass;
}

void Arranger::ArrangeAll(std::span<const Handle<Component>> components) {
    ++_pass;
    for (const Handle<Component>& component : components) {
        // The reference cast throws if the component is not an Arranger.
        if (dynamic_cast<Arranger&>(*component)._lastPass != _pass) Arrange(component->GetNode());
    }
}

void Arranger::FitToContent(Node& node, ContentFit fit, Vec2 content) {
    if (fit == ContentFit::Width || fit == ContentFit::Both) SetLength(node, 0, content.x);
    if (fit == ContentFit::Height || fit == ContentFit::Both) SetLength(node, 1, content.y);
}

void Arranger::SetLength(Node& node, int axis, float length) {
    Vec2 delta = node.SizeDelta();
    // The part of the length that comes from the anchors. With size 180 and delta -20 it is 200,
    // so a length of 150 needs a delta of -50.
    const float span = node.Size()[axis] - delta[axis];
    // Without the tolerance, rounding would have a settled layout change its nodes in every frame.
    if (std::abs(span + delta[axis] - length) < 1e-3f) return;
    delta[axis] = length - span;
    node.SetSizeDelta(delta);
}
