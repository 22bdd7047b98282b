#pragma once

#include <vector>

#include "player/stats/enemies/EnemyInfo.h"
#include "units/base/BaseUnit.h"

class SpritePoolObject;

/// A zombie or a flyer. One class serves every kind: the rows choose its states at each spawn. The object is pooled,
/// and lives through many spawns.
class EnemyUnit final : public BaseUnitOf<EnemyInfo> {
public:
    std::string GetAniName(eStateType type) const override;
    /// Lobs a volley at the target.
    void OnFire() override;
    /// The tentacle eater spits out what it ate.
    void OnSpawn() override;
    float AttRange() const override;
    void Init(Node& model) override;
    void Refresh(eStateType startType) override;
    void UpdateUnit() override;
    /// However it left the field, it stops being a target and gives back what it carries.
    void Release() override;
    void OnTakeDamage(BaseUnit* attacker, Vec2 hitPosition, float dam, bool isAutoSkill, bool isSkill,
                      IWeaponData* attWeapon) override;

    /// The physics layer of its line's floor.
    int MapLayer() const { return _mapLayer; }
    void RegisterStates();
    /// Draws it behind whatever is further left or on a nearer line.
    void UpdateLayer();
    void ReturnBomb();

    std::vector<int> DefaultSortValues;  // of `Sprites`, as the model was built
    Handle<Node> ProjectileTf;           // the muzzle of ranged kinds
    TargetHandle<SpritePoolObject> BombObj;
    HitColor Hit;

private:
    void TakeBomb();
    int LayerOrder() const;
    void ApplyLayerOrder(int order);
    void OnFloorContact(const ::Collider& other, bool isTouching);
    void OnCollisionStay(const ::Collider& other);

    int _curLayerOrder = 0;
    int _mapLayer = -1;
};
