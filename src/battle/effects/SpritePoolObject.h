#pragma once

#include <vector>

#include "framework/pool/PoolObject.h"

class SpriteRenderer;

/// Sprites that a unit carries, and that keep their order among themselves as the unit's order changes.
class SpritePoolObject final : public PoolObject {
public:
    void Init() override;
    /// Adds `y` to the orders that the template gave them.
    void Set(int y);

    void Fields(FieldList& fields) override;

private:
    bool _isUpdate() const override { return false; }

    std::vector<Handle<SpriteRenderer>> _renders;
    std::vector<int> _orders;
};
