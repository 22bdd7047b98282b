#pragma once

#include <vector>

#include "framework/pool/PoolObject.h"
#include "tables/TableEnums.h"

class Activate;
class Animator;
class SpriteRenderer;

/// One piece of a costume, a head or a body, with an animator of its own. The same sprites serve the battle and the
/// screens.
class UnitPart final : public PoolObject {
public:
    /// Readies it, each time that it is taken from its pool. Its nodes are looked up once, or with `isEditor` afresh.
    void Set(bool isUI, bool isEditor);
    /// On a screen it stands on a floor, and casts a shadow.
    void ConvertUI();
    void ConvertOrigin();

    void Fields(FieldList& fields) override;

    eSkinPartType SkinType = eSkinPartType::NONE;
    Handle<Node> HeaderTf;  // a body's neck
    Handle<Node> GripTf;    // where a body holds a gun
    Handle<Animator> Anim;
    std::vector<Handle<SpriteRenderer>> Renderers;
    Handle<Activate> IsSick;  // a head's sick face

private:
    bool _isUpdate() const override { return false; }

    bool _isInit = false;
    Handle<Node> _shadow;
};
