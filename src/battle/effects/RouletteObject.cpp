/*
 * Shows an object while the car is near and ends it once the car is well past.
 */
#include "battle/effects/RouletteObject.h"

#include "engine/scene/Fields.h"
#include "units/car/PlayerCar.h"

namespace {

const RegisterComponent<RouletteObject> RouletteObjectType("RouletteObject");

}  // namespace

void RouletteObject::Set(PlayerCar& player) {
    _player = player;
}

void RouletteObject::UpdateObject() {
    if (!_player) return;
    const float ahead = GetNode().Position().x - _player->Pos().x;
    // With a distance of 13 it is hidden at 20 ahead, shown from 13 down to -13, and ended below
    // that.
    if (ahead < -_activeDistance) return End();
    _activeObj->SetActive(ahead <= _activeDistance);
}

void RouletteObject::Fields(FieldList& fields) {
    fields("ActiveDistance", _activeDistance);
    fields("ActiveObj", _activeObj);
}
