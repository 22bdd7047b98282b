#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "framework/pool/PoolObject.h"

class CarBoxInfo;
class Collider;
class SpriteRenderer;
class WearMarks;

/// What shows one box of the car's column, with the places for its weapon and its seat.
class BoxObject final : public PoolObject {
public:
    /// Shows the box at its level; for null, the outline of an empty slot.
    void Refresh(const CarBoxInfo* box);
    /// Cracks up, or mends, with the box's HP.
    void ShowWear(const CarBoxInfo& box) const;
    bool Active() const { return GetNode().IsActive(); }

    void Fields(FieldList& fields) override;

    Handle<SpriteRenderer> Sprite;
    Handle<Node> WeaponTf;
    Handle<Node> SurvivorTf;
    std::string TempBoxName;      // the sprite of an empty slot
    Handle<::Collider> Collider;  // by which it is dragged in the lobby

private:
    bool _isUpdate() const override { return false; }

    Handle<WearMarks> _wear;
};
