/*
 * Lists the hit margin; derived targets call this before adding their own fields.
 */
#include "engine/widgets/PointerTarget.h"

#include "engine/scene/Fields.h"

void PointerTarget::Fields(FieldList& fields) {
    fields("HitMargin", HitMargin);
}
