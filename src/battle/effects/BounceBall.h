#pragma once

#include <string_view>

#include "battle/effects/BouncingObject.h"

class SpriteRenderer;

/// The head that pops off a zombie. It hurts nobody.
class BounceBall final : public BouncingObject {
public:
    void UpdateObject() override;
    /// From where it is now. `modelName` is the zombie's.
    void OnPlay(int atlasIndex, std::string_view modelName, float bottomY);

    void Fields(FieldList& fields) override;

    Handle<SpriteRenderer> Sprite;
};
