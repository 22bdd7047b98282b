/*
 * Registers the car's model as a component and lists its parts by name for the field system; it
 * holds references and one measure, and runs no logic of its own.
 */
#include "units/car/CarObject.h"

#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace {
const RegisterComponent<CarObject> CarObjectType("CarObject");
}

void CarObject::Fields(FieldList& fields) {
    fields("BottomSprite", BottomSprite);
    fields("TopSprites", TopSprites);
    fields("BoxParentTfs", BoxParentTfs);
    fields("UnitTf", UnitTf);
    fields("UnitParent", UnitParent);
    fields("TopTf", TopTf);
    fields("SkillStartTf", SkillStartTf);
    fields("SkillEndTf", SkillEndTf);
    fields("Wheels", Wheels);
    fields("Parachute", Parachute);
    fields("BoxMoveValue", BoxMoveValue);
}
