/*
 * Shows a damage text at a canvas position and notes when it expires; the owner polls `IsAlive`
 * and hides it.
 */
#include "ui/hud/DamageNumber.h"

#include "engine/host/Random.h"
#include "engine/scene/Fields.h"
#include "engine/time/Time.h"
#include "engine/widgets/Label.h"

namespace {

const RegisterComponent<DamageNumber> DamageNumberType("DamageNumber");

}  // namespace

void DamageNumber::Show(Vec2 position, std::string_view text) {
    _endTime = Time::Now() + _lifetime;
    _label->SetText(text);
    // The random shift goes to a child node, so the root keeps the exact position that `UIHUD`
    // compares when looking for repeats.
    _scattered->SetLocalPosition(Random::Cosmetic().InsideUnitCircle() * _scatter);
    GetNode().SetLocalPosition(position);
    GetNode().MoveToLast();
    GetNode().SetActive(true);
}

const std::string& DamageNumber::Text() const {
    return _label->Text();
}

void DamageNumber::Fields(FieldList& fields) {
    fields("Label", _label);
    fields("Scattered", _scattered);
    fields("Scatter", _scatter);
    fields("Lifetime", _lifetime);
}
