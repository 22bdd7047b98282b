/*
 * Gathers a unit's sprites and animator at setup, then switches its node on and filters each
 * requested change of state.
 */
#include "units/base/BaseUnit.h"

#include "engine/render/sprites/SpriteRenderer.h"

void BaseUnit::Init(Node& model) {
    const auto sprites = model.AllBelow<SpriteRenderer>();
    Sprites.assign(sprites.begin(), sprites.end());
    ChangeModel(model);
}

void BaseUnit::Refresh(eStateType startType) {
    GetNode().SetActive(true);
    ChangeState(startType);
}

void BaseUnit::ChangeState(eStateType type, const IStateData* data) {
    // DEATH blocks requests here until the machine is cleared or registered anew, which resets the
    // type to None.
    if (type == CurStateType() || CurStateType() == eStateType::DEATH) return;
    StateCtr.ChangeState(type, data);
}

void BaseUnit::SetPos(Vec2 pos) {
    GetNode().SetPosition(pos);
    GetNode().SetDepth(0);
}
