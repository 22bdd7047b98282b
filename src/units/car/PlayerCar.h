#pragma once

#include <memory>
#include <vector>

#include "player/stats/PlayerCarInfo.h"
#include "units/base/BaseUnit.h"

class PlayerCarTrigger;
class UnitModel;

/// The one unit of the player's side: a car with a column of boxes and the leader on top. It drives towards its way
/// point and takes every enemy hit, on the nearest box or on its top. A box that runs out of HP breaks off; when the
/// car's own HP run out, the battle is lost.
///
/// Any hit or weapon update may end the battle, and a victory empties the list of boxes.
class PlayerCar final : public BaseUnitOf<PlayerCarInfo> {
public:
    static constexpr int TopTarget = -1;

    using BaseUnitOf::Init;
    void Init(CarObject& carObj);
    /// Makes the model the leader, and stands it on the car.
    void SetUnit(UnitModel& model);
    void ChangeUnit(std::shared_ptr<PlayerUnitInfo> unitInfo);
    /// The leader; null before `SetUnit` and after `Release`.
    SurvivorLeader* Unit() const { return _Unit; }
    /// Where the leader is, or without one where the leader would stand.
    Vec2 LeaderPos() const;
    void KnockOffLeader() const;

    void Refresh(eStateType startType) override;
    void OnStartGame();
    /// Puts the boxes into their slots. With `isResetAction` the roof and the leader bounce down onto the column.
    void RefreshResources(bool isResetAction);

    std::string_view GetTriggerName(eStateType type) const override;
    void ChangeState(eStateType type, const IStateData* data = nullptr) override;
    void UpdateUnit() override;
    void Release() override;

    /// Draws what an enemy aims at: an index into the boxes, or `TopTarget`.
    int RndTargetNum() const;
    Vec2 RndPos() const override;

    void OnTakeDamage(BaseUnit* attacker, Vec2 hitPosition, float dam, bool isAutoSkill, bool isSkill,
                      IWeaponData* attWeapon) override;
    /// A blast: every box within `radius`, and the top, takes all of `dam`.
    void OnTakeDamage(BaseUnit* attacker, Vec2 hitPosition, float radius, float dam);

    Handle<Node> Wheel_01, Wheel_02;
    HitColor CarColor;               // the flash of the top
    std::vector<HitColor> BoxColor;  // by box number

private:
    struct Blow {
        BaseUnit* attacker;  // may be null
        Vec2 position;
        float damage;
        bool isAutoSkill = false;
        bool isSkill = false;
        IWeaponData* weapon = nullptr;
    };

    bool Carries(const std::shared_ptr<CarBoxInfo>& box) const;
    HitColor* FlashOf(const CarBoxInfo& box);
    void UpdateBoxes();
    void RefreshLeader() const;
    void StartLeader();
    void UpdateLeader() const;
    void KnockOff(const CarBoxInfo& box, bool isBoxBroken) const;

    void HitTop(const Blow& blow);
    void HitBox(std::shared_ptr<CarBoxInfo> box, const Blow& blow);
    void Reflect(const CarBoxInfo& box, const Blow& blow);
    void Break(const std::shared_ptr<CarBoxInfo>& box);

    Handle<SurvivorLeader> _Unit;
    Handle<PlayerCarTrigger> _trigger;
    bool _isReleased = false;  // a wreck that nothing can hurt any more
};
