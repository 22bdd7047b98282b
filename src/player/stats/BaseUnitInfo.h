#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "player/stats/UnitType.h"
#include "tables/rows/SkillTables.h"

class BaseUnit;

/// The numbers of one unit in a battle. The unit owns its record, and dies when `CurHp` is 0 or less.
class BaseUnitInfo {
public:
    virtual ~BaseUnitInfo() = default;

    virtual float MaxHp() const = 0;
    virtual eUnitType UnitType() const = 0;
    virtual float Size() const = 0;
    /// World units a second.
    virtual float MoveSpeed() const = 0;
    /// Where the target is; without one, where this unit started.
    virtual Vec2 TargetPos() const;
    /// It attacks from afar.
    virtual bool IsLongAtt() const = 0;

    virtual void Reset() { CurHp = MaxHp(); }
    /// Damage is negative, and may leave `CurHp` below 0.
    virtual void AddHp(float value) { CurHp = std::min(CurHp + value, MaxHp()); }

    // Only enemies and bosses take debuffs. Every other record logs the attempt.
    virtual void SetDebuff(const DebuffTableData* table);
    virtual void AddDebuff(eBuffType type, int tid, float value, float duration);
    virtual void DeleteDebuff(eBuffType type, int tid);

    std::string UUID;
    int TID = 0;
    Vec3 StartPos{0};
    TargetHandle<BaseUnit> Target;
    float CurHp = 0;

private:
    void RefuseDebuff(std::string_view operation) const;
};
