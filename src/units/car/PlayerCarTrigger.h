#pragma once

#include <memory>

#include "engine/scene/Component.h"

class Collider;
class PlayerCarInfo;

/// The car's feeler. It weighs the enemies that press on the bumper, which slow the car, and notices the ground.
class PlayerCarTrigger final : public Component {
public:
    void Init(std::shared_ptr<PlayerCarInfo> info);

private:
    void OnTouch(const Collider& other, bool isEnter);

    Handle<Collider> _trigger;
    std::shared_ptr<PlayerCarInfo> _info;
};
