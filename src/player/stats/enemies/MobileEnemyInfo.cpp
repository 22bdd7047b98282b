/*
 * Works out the speed and destination of a moving enemy and keeps its debuffs, listed by type and
 * told apart by id. Setting or adding a debuff goes through DebuffOf, MoveSpeed subtracts the
 * slows, and UpdateDebuffs drops those that have run out.
 */
#include "player/stats/enemies/MobileEnemyInfo.h"

#include "player/stats/StatMath.h"
#include "units/base/BaseUnit.h"

namespace {

constexpr Vec2 FarLeft{-100, 0};

}  // namespace

float MobileEnemyInfo::MoveSpeed() const {
    float speed = BaseMoveSpeed();
    const auto slows = DebuffDatas.find(eBuffType::SLOW);
    if (slows == DebuffDatas.end()) return speed;
    // Slows add up: 0.5 and 1.8 on a speed of 2 would give -0.3, which the clamp turns into a
    // standstill.
    for (const DebuffData& slow : slows->second) speed -= slow.Value;
    return std::max(speed, 0.0f);
}

Vec2 MobileEnemyInfo::TargetPos() const {
    return Target && !Target->IsDie() ? Target->Pos() : FarLeft;
}

void MobileEnemyInfo::SetDebuff(const DebuffTableData* table) {
    // The amount is taken from the base speed, not the slowed one: 3000 on a speed of 2 takes 0.6.
    // If the debuff is already there, its Value stays and just the time is reset.
    DebuffOf(table->Type, table->ID, BaseMoveSpeed() * PerMyriad(table->Value)).EndTime = PerMyriad(table->Duration);
}

void MobileEnemyInfo::AddDebuff(eBuffType type, int tid, float value, float duration) {
    // Starts from 0 so that the first call and later ones add alike: 0.2 and then 0.3 make 0.5,
    // lasting for the newer duration.
    DebuffData& debuff = DebuffOf(type, tid, 0);
    debuff.Value += value;
    debuff.EndTime = duration;
}

void MobileEnemyInfo::DeleteDebuff(eBuffType type, int tid) {
    std::erase_if(DebuffDatas[type], [&](const DebuffData& debuff) { return debuff.TID == tid; });
}

void MobileEnemyInfo::UpdateDebuffs(float deltaTime) {
    const auto slows = DebuffDatas.find(eBuffType::SLOW);
    if (slows == DebuffDatas.end()) return;
    for (DebuffData& slow : slows->second) {
        // Endless is negative, so without this test the clamp would turn it into 0 and end the
        // slow. The clamp also makes the exact comparison with 0 below reliable.
        if (slow.EndTime != DebuffData::Endless) slow.EndTime = std::max(slow.EndTime - deltaTime, 0.0f);
    }
    std::erase_if(slows->second, [](const DebuffData& slow) { return slow.EndTime == 0; });
}

// The reference points into the vector, so use it before another debuff of this type is added or
// removed.
DebuffData& MobileEnemyInfo::DebuffOf(eBuffType type, int tid, float valueIfNew) {
    std::vector<DebuffData>& debuffs = DebuffDatas[type];
    const auto debuff = std::ranges::find(debuffs, tid, &DebuffData::TID);
    return debuff != debuffs.end() ? *debuff : debuffs.emplace_back(DebuffData{.TID = tid, .Value = valueIfNew});
}
