/*
 * Loads the fields of a barrack's site, of which Number must be given and NextBarrack may be
 * absent.
 */
#include "battle/field/BatchBarrackObject.h"

#include "engine/scene/Fields.h"

namespace {
const RegisterComponent<BatchBarrackObject> BatchBarrackObjectType("BatchBarrackObject");
}

void BatchBarrackObject::Fields(FieldList& fields) {
    fields.Required("Number", Number);
    fields.Optional("NextBarrack", NextBarrack);
    fields("SpawnTf", SpawnTf);
}
