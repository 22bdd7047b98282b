/*
 * Feels what touches the car and reports it to the car's info: an enemy with the mass from its
 * tag, on entering and on leaving, and the ground as the flag that ends the fall.
 */
#include "units/car/PlayerCarTrigger.h"

#include "engine/base/Parse.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "player/stats/PlayerCarInfo.h"

namespace {

constexpr Vec2 TriggerSize(2, 15);
// Spans x from -0.25 to 1.75, where the car's wall spans -1 to 1, so an enemy from the right is
// felt before the wall stops it.
constexpr Vec2 TriggerOffset(0.75f, 7);

/// From a tag such as "Enemy_2".
int MassOf(std::string_view enemyTag) {
    const auto pieces = Split(enemyTag, "_");
    int mass = 0;
    // Enemy_2 gives 2; a tag with no number after the underscore gives 0.
    return pieces.size() > 1 && Parse(pieces[1], mass) ? mass : 0;
}

}  // namespace

void PlayerCarTrigger::Init(std::shared_ptr<PlayerCarInfo> info) {
    _info = std::move(info);
    auto& box = GetNode().Add<BoxCollider>();
    box.SetTrigger(true);
    box.SetSize(TriggerSize);
    box.SetOffset(TriggerOffset);
    box.entered.Add(*this, [this](Collider& other) { OnTouch(other, true); });
    box.exited.Add(*this, [this](Collider& other) { OnTouch(other, false); });
    _trigger = box;
}

void PlayerCarTrigger::OnTouch(const Collider& other, bool isEnter) {
    const std::string& tag = other.GetNode().Tag();
    if (tag.find("Enemy") != tag.npos) {
        _info->OnCollider(MassOf(tag), isEnter);
    } else if (tag == "Ground") {
        _info->IsEnterMap = isEnter;
    }
}
