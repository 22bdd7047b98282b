/*
 * Builds and re-skins a tree of limb nodes from a RigArt. Expand, for the template, and SetArt,
 * for a later change, both hand the art worn before to Dress, which undoes its share of each limb
 * and then applies the current one. The nodes themselves hold the pose, as whatever their
 * positions add to the rest positions, so each change must take off exactly what was put on.
 */
#include "engine/render/sprites/Rig.h"

#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace {

const RegisterComponent<Rig> RigType("Rig");

const RigArt::Limb* ParentOf(const RigArt& art, const RigArt::Limb& limb) {
    const auto parent = std::ranges::find(art.limbs, limb.parent, &RigArt::Limb::id);
    return parent == art.limbs.end() ? nullptr : &*parent;
}

Vec2 RestPosition(const RigArt& art, const RigArt::Limb& limb) {
    const RigArt::Limb* parent = ParentOf(art, limb);
    // Pivots are measured from the rig, but a node's position from its parent: pivots of (1, 2)
    // for the parent and (1.5, 3) for the limb give (0.5, 1).
    return parent ? limb.pivot - parent->pivot : limb.pivot;
}

}  // namespace

void Rig::SetArt(const RigArt* art) {
    if (art != _art) Dress(std::exchange(_art, art), false);
}

void Rig::Expand() {
    const Style style{Layer, SortingOrder, _tint};
    const bool restyles = std::exchange(_expandedStyle, style) != style;
    // When only the style changed, both arts are the same, so the rest positions taken off are
    // added again and the pose stays.
    if (restyles || _art != _expandedArt) Dress(std::exchange(_expandedArt, _art), restyles);
}

// By the art's own hierarchy, so that a like-named limb of a rig mounted on this one is not mistaken for it.
Node* Rig::FindLimb(const RigArt& art, const RigArt::Limb& limb) const {
    const RigArt::Limb* parent = ParentOf(art, limb);
    const Node* holder = parent ? FindLimb(art, *parent) : &GetNode();
    return holder ? holder->Find(limb.id) : nullptr;
}

Node& Rig::MakeLimb(const RigArt::Limb& limb) {
    if (Node* existing = FindLimb(*_art, limb)) return *existing;
    const RigArt::Limb* parent = ParentOf(*_art, limb);
    // Missing parents are made first, so the limbs, which are sorted for drawing, need not list a
    // parent before its children.
    Node& node = (parent ? MakeLimb(*parent) : GetNode()).AddChild(limb.id);
    node.SetActive(!limb.isHidden);
    return node;
}

// A limb's position is its rest position plus its pose. The previous art's share is taken off and the new art's added.
void Rig::Dress(const RigArt* previous, bool restyles) {
    if (previous) {
        for (const RigArt::Limb& limb : previous->limbs) {
            Node* node = FindLimb(*previous, limb);
            if (!node) continue;
            // A limb at (0.7, 1) whose old rest was (0.5, 1) keeps its pose of (0.2, 0); a new
            // rest of (0.6, 1) puts it at (0.8, 1).
            node->SetLocalPosition(node->LocalPosition() - RestPosition(*previous, limb));
            if (auto* renderer = node->Get<SpriteRenderer>(); renderer && limb.sprite) renderer->Image = nullptr;
        }
    }
    if (!_art) return;

    for (int place = 0; place < std::ssize(_art->limbs); ++place) {
        const RigArt::Limb& limb = _art->limbs[place];
        Node& node = MakeLimb(limb);
        node.SetLocalPosition(node.LocalPosition() + RestPosition(*_art, limb));
        if (!limb.sprite) continue;

        SpriteRenderer* renderer = node.Get<SpriteRenderer>();
        // Without a restyle, a renderer that is already there keeps its layer, order and tint, and
        // only its image changes.
        if (!renderer || restyles) {
            if (!renderer) renderer = &node.Add<SpriteRenderer>();
            renderer->Layer = Layer;
            renderer->SortingOrder = SortingOrder + place;
            renderer->Tint = _tint;
        }
        renderer->Image = limb.sprite;
    }
}

void Rig::Fields(FieldList& fields) {
    Drawable::Fields(fields);
    fields.Required("Art", _art);
    fields("Tint", _tint);
}
