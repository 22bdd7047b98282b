#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/sprites/Sprite.h"

/// A character made of limbs. When its template is built it makes a node for each limb, named by the limb's id, with a
/// `SpriteRenderer` unless the limb is a marker. Limbs start on the rig's layer, at its order plus their place in the
/// art.
class Rig final : public Drawable {
public:
    /// Re-skins the rig. Limbs are matched by id and keep their pose, shifted as far as the new art moves their pivot;
    /// new ones are made, and those that the new art lacks are left without a sprite.
    void SetArt(const RigArt* art);

    Role GetRole() const override { return Role::Model; }
    void Draw(const DrawView&) override {}
    void Fields(FieldList& fields) override;
    void Expand() override;

private:
    struct Style {
        SortingLayer layer;
        int order = 0;
        Color tint;

        bool operator==(const Style&) const = default;
    };

    Node* FindLimb(const RigArt& art, const RigArt::Limb& limb) const;
    Node& MakeLimb(const RigArt::Limb& limb);
    void Dress(const RigArt* previous, bool restyles);

    const RigArt* _art = nullptr;
    Color _tint;

    // What the last `Expand` saw: a later element of the template may change some fields and not others.
    const RigArt* _expandedArt = nullptr;
    Style _expandedStyle;
};
