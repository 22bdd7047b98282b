#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "player/stats/BaseUnitInfo.h"
#include "units/base/BaseAnimationObject.h"
#include "units/base/HitColor.h"
#include "units/base/UnitStateController.h"

class Body;
class Collider;
class IWeaponData;

/// An actor of a battle: a model with an animator, a body and a collider, bound to a record and driven by a state
/// machine.
///
/// Its life: it is added to a model and given its record; `Init`, once; `Refresh`, each time it enters the field;
/// `UpdateUnit`, every frame; `OnEndDie`, when it has finished dying or leaves; `Release`. Damage comes only through
/// `OnTakeDamage`, and states change only through `ChangeState`.
class BaseUnit : public BaseAnimationObject {
public:
    /// Empty without a target.
    virtual std::string_view TargetTag() const = 0;
    virtual const std::string& Tag() const { return GetNode().Tag(); }
    virtual float CurHp() const = 0;
    /// The weight class of an enemy's or a boss's row, else 0.
    virtual int Mass() const = 0;
    virtual float MaxHp() const = 0;
    /// An enemy's kind, else 0.
    virtual int TypeValue() const = 0;
    /// An enemy's line, else 0.
    virtual int Line() const = 0;
    virtual bool IsDie() const = 0;
    virtual bool IsFlight() const = 0;
    virtual bool IsBig() const = 0;
    virtual int TID() const = 0;
    virtual float AttRange() const { return GetSizeX(); }
    virtual eUnitType UnitType() const = 0;
    /// A boss or a barrack: its fall takes the other enemies with it.
    virtual bool IsOwnerUnit() const = 0;
    virtual Vec2 Pos() const { return GetNode().Position(); }
    /// Where to aim at it.
    virtual Vec2 RndPos() const { return GetNode().Position(); }
    virtual Animator* Anim() const { return _Anim; }
    virtual BaseUnit* Target() const = 0;
    /// It has a target, and that is alive.
    virtual bool IsTarget() const = 0;

    virtual void Init(Node& model);
    virtual void Refresh(eStateType startType);
    virtual bool IsCanState(eStateType state) const { return StateCtr.IsCanState(state); }
    /// Ignored for the current type, for a type that the unit lacks, and once the unit is in DEATH.
    virtual void ChangeState(eStateType type, const IStateData* data = nullptr);
    virtual void UpdateUnit() = 0;
    virtual void StopUnit() { ChangeState(eStateType::IDLE); }
    virtual void Release() { StateCtr.Clear(); }
    virtual void ResetPosition(Vec2 pos) { SetPos(pos); }
    /// `attacker` and `attWeapon` may be null. Only a weapon knocks back, stuns and hears of the kill.
    virtual void OnTakeDamage(BaseUnit* attacker, Vec2 hitPosition, float dam, bool isAutoSkill, bool isSkill,
                              IWeaponData* attWeapon) = 0;
    virtual void OnEndDie() = 0;
    /// The collider's extent in the world. For a circle that is its radius.
    virtual float GetSizeX() const = 0;
    virtual float GetSizeY() const = 0;
    virtual BaseUnitInfo* GetInfo() const = 0;

    eStateType CurStateType() const { return StateCtr.CurStateType(); }
    int Layer() const { return GetNode().Layer(); }
    /// At depth 0.
    void SetPos(Vec2 pos);

    Handle<Body> RD;
    Handle<::Collider> Collider;
    SpriteList Sprites;  // all of the model's, as of `Init`
    UnitStateController StateCtr;
};

/// A unit over a record of the class `T`. The bodies are compiled for the five kinds of record that there are.
template <class T>
class BaseUnitOf : public BaseUnit {
public:
    std::string_view TargetTag() const override;
    float CurHp() const override;
    int Mass() const override;
    float MaxHp() const override;
    int TypeValue() const override;
    int Line() const override;
    bool IsDie() const override;
    bool IsFlight() const override;
    bool IsBig() const override;
    int TID() const override;
    eUnitType UnitType() const override;
    bool IsOwnerUnit() const override;
    BaseUnit* Target() const override;
    bool IsTarget() const override;

    void UpdateUnit() override { StateCtr.Update(); }
    void OnTakeDamage(BaseUnit* attacker, Vec2 hitPosition, float dam, bool isAutoSkill, bool isSkill,
                      IWeaponData* attWeapon) override;
    void OnEndDie() override;
    float GetSizeX() const override;
    float GetSizeY() const override;
    BaseUnitInfo* GetInfo() const override;

    /// Renames the events that the state's clip already has; several names are used in turn.
    virtual void SetAnimationEvent(eStateType state, std::string_view aniEventName);
    virtual void SetAnimationEvent(eStateType state, std::vector<std::string> aniEventNames);

    std::shared_ptr<T> Info;  // set before `Init`
};
