/*
 * Gives a tossed head the sprite of its model, moves it with the motions of BouncingObject, and
 * ends it when the roll has run out. The node must be in place before OnPlay, because Toss starts
 * from its position.
 */
#include "battle/effects/BounceBall.h"

#include "engine/host/Random.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "framework/assets/Resource.h"

namespace {

const RegisterComponent<BounceBall> BounceBallType("BounceBall");

constexpr float MinDrift = 0.1f;  // world units a second
constexpr float MaxDrift = 0.3f;

}  // namespace

void BounceBall::OnPlay(int atlasIndex, std::string_view modelName, float bottomY) {
    Resource::SetTextureAtlas(*Sprite, fmt::format("Zombie0{}_Head_Atlas", atlasIndex),
                              fmt::format("{}_Head", modelName), "Units/Enemys/Atlas", eAssetBundlePathType::InGame);
    Toss(Random::Range(MinDrift, MaxDrift), bottomY);
}

void BounceBall::UpdateObject() {
    if (!isRolling) {
        Fly();
        // Spin follows the move, since it turns by the distance just covered.
        return Spin();
    }
    Roll();
    Spin();
    if (rollSpeed <= 0) End();
}

void BounceBall::Fields(FieldList& fields) {
    BouncingObject::Fields(fields);
    fields("Sprite", Sprite);
}
