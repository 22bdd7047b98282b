#include "player/stats/BaseUnitInfo.h"

#include "engine/base/Log.h"
#include "units/base/BaseUnit.h"

Vec2 BaseUnitInfo::TargetPos() const {
    return Target ? Target->Pos() : Vec2(StartPos);
}

void BaseUnitInfo::SetDebuff(const DebuffTableData*) {
    RefuseDebuff("SetDebuff");
}

void BaseUnitInfo::AddDebuff(eBuffType, int, float, float) {
    RefuseDebuff("AddDebuff");
}

void BaseUnitInfo::DeleteDebuff(eBuffType, int) {
    RefuseDebuff("DeleteDebuff");
}

void BaseUnitInfo::RefuseDebuff(std::string_view operation) const {
    // Slowing shots hit barracks in ordinary play, so only a debuff on the player's side is a fault.
    if (UnitType() == eUnitType::PLAYER) {
        Log::Error("This is the wrong {}!", operation);
    } else {
        Log::Debug("This is the wrong {}!", operation);
    }
}
