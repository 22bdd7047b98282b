/*
 * Switches the marks on while HP is strictly below a share of the maximum, and off otherwise.
 */
#include "units/WearMarks.h"

#include "engine/scene/Fields.h"

namespace {
const RegisterComponent<WearMarks> WearMarksType("WearMarks");
}

void WearMarks::Show(float curHp, float maxHp) const {
    _marks->SetActive(curHp < maxHp * _below);
}

void WearMarks::Fields(FieldList& fields) {
    fields("Marks", _marks);
    fields("Below", _below);
}
