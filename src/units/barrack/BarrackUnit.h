#pragma once

#include <memory>

#include "player/stats/enemies/BarrackInfo.h"
#include "units/base/BaseUnit.h"

class WearMarks;

namespace Spawn {
class SpawnController;
}

/// The building at the end of a stretch of road. From its first `Refresh` it sends out the stretch's waves, and lobs
/// volleys at the car once that is near. Every point of HP that it loses pays gold.
class BarrackUnit final : public BaseUnitOf<BarrackInfo> {
public:
    BarrackUnit();
    ~BarrackUnit() override;

    std::string GetAniName(eStateType type) const override;
    std::string_view GetTriggerName(eStateType type) const override;
    /// Lobs one fan of the current skill.
    void OnFire() override;
    void Init(Node& model) override;
    void Refresh(eStateType startType) override;
    void ChangeState(eStateType type, const IStateData* data = nullptr) override;
    void UpdateUnit() override;
    void OnTakeDamage(BaseUnit* attacker, Vec2 hitPosition, float dam, bool isAutoSkill, bool isSkill,
                      IWeaponData* attWeapon) override;

    /// Plays one shot of the first skill, or else of the second. The clip calls `OnFire`.
    void Shot(bool isATT);
    void ClearSpawn();

    Handle<Node> ProjectileTf;
    std::unique_ptr<Spawn::SpawnController> SpawnCtr;  // null once the waves are over
    HitColor Hit;

private:
    Handle<WearMarks> _wear;
};
