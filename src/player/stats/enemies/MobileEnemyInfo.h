#pragma once

#include <map>
#include <vector>

#include "player/stats/BaseUnitInfo.h"

/// One debuff that is acting on a unit.
struct DebuffData {
    static constexpr float Endless = -1;

    int TID = 0;        // the debuff row, or an id of the skill's choosing
    float EndTime = 0;  // seconds left, or Endless
    float Value = 0;    // for SLOW, the speed that is taken away
};

/// What enemies and bosses have in common: they come at the car along a line, and can be slowed.
class MobileEnemyInfo : public BaseUnitInfo {
public:
    /// The row's speed less every slow, and never backwards.
    float MoveSpeed() const override;
    /// Far to the left once the target is dead, so that the unit walks on.
    Vec2 TargetPos() const override;

    /// Starts the row's debuff or renews it. One row never stacks with itself.
    void SetDebuff(const DebuffTableData* table) override;
    /// Starts a debuff, or deepens and renews the one with that id.
    void AddDebuff(eBuffType type, int tid, float value, float duration) override;
    void DeleteDebuff(eBuffType type, int tid) override;
    /// Runs the slows down. The unit calls it once a frame.
    void UpdateDebuffs(float deltaTime);

    std::map<eBuffType, std::vector<DebuffData>> DebuffDatas;
    int StartLine = 0;       // 0 to 3
    int CurAttackCount = 0;  // blows left in the current attack

private:
    virtual float BaseMoveSpeed() const = 0;
    DebuffData& DebuffOf(eBuffType type, int tid, float valueIfNew);
};
