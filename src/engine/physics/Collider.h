#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Signal.h"
#include "engine/physics/Convex.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/scene/Component.h"

class Body;
class b2Body;
class b2Fixture;

/// A shape that casts find and bodies meet, on its node's layer. It belongs to the nearest body on or above its node,
/// or else stands still, and it moves, turns and scales with the node. Its measures are in the node's own units.
///
/// The signals name the other collider. They come after each step, once per pair and to both sides. Every `entered`
/// is followed by one `exited`, which comes at once when either collider stops being live.
class Collider : public Component {
public:
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset);
    /// A trigger blocks nothing. It notices whatever its layer meets, unless neither of the two has a body.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);

    /// Whether the shape holds a world point, live or not.
    bool Contains(Vec2 point) const;
    /// Its own shared material, or else its body's, or else the one that its template gives it.
    const PhysicsMaterial& Surface() const;

    PhysicsMaterialPtr material;

    Signal<Collider&> entered;
    Signal<Collider&> stayed;  // each step after the first
    Signal<Collider&> exited;

    void Fields(FieldList& fields) override;

protected:
    /// The shape under `placement`, whose origin is the shape's centre.
    virtual std::vector<Convex> Pieces(const Affine& placement) const = 0;
    /// Has the shape made anew before it is next needed.
    void Reshape();

private:
    friend class Body;
    friend class Contacts;
    friend class Physics;

    void OnEnable() override;
    void OnDisable() override;
    void OnPlacementChanged() override;

    void FollowNode();
    Body* NearestBody() const;
    void Attach(Body* body, const Affine& placement);
    void Detach();

    Vec2 _offset{};
    bool _isTrigger = false;
    PhysicsMaterial _ownMaterial;

    uint32_t _serial = 0;  // of this time live; orders the signals the same way in every run
    bool _moved = false;   // waits in the list of Physics

    // While it is attached:
    Body* _body = nullptr;
    b2Body* _carrier = nullptr;  // that of `_body`, or else a static one of its own
    std::vector<b2Fixture*> _fixtures;
    Affine _placement;  // of the node on the carrier
    int _layer = 0;
};

/// Under an uneven scale it stays round, with the greater of the two.
class CircleCollider final : public Collider {
public:
    float Radius() const { return _radius; }

    void Fields(FieldList& fields) override;

private:
    std::vector<Convex> Pieces(const Affine& placement) const override;

    float _radius = 0.5f;
};

class BoxCollider final : public Collider {
public:
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);

    void Fields(FieldList& fields) override;

private:
    std::vector<Convex> Pieces(const Affine& placement) const override;

    Vec2 _size{1};
};

enum class CapsuleDirection { Vertical, Horizontal };
BOOST_DESCRIBE_ENUM(CapsuleDirection, Vertical, Horizontal)

/// A box with two round ends, which its size includes.
class CapsuleCollider final : public Collider {
public:
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);
    CapsuleDirection Direction() const { return _direction; }

    void Fields(FieldList& fields) override;

private:
    std::vector<Convex> Pieces(const Affine& placement) const override;

    Vec2 _size{0.5f, 1};
    CapsuleDirection _direction = CapsuleDirection::Vertical;
};

/// Any outline that does not cross itself.
class PolygonCollider final : public Collider {
public:
    const std::vector<Vec2>& Points() const { return _points; }

    void Fields(FieldList& fields) override;

private:
    std::vector<Convex> Pieces(const Affine& placement) const override;

    std::vector<Vec2> _points;
};
