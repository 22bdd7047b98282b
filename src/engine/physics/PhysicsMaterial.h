#pragma once

#include <memory>

#include "engine/assets/Assets.h"

/// A surface that any number of colliders share. A change reaches the contacts that already exist.
/// As an asset it is a file holding `<PhysicsMaterial Friction="0.4" Bounciness="0"/>`; copy it to change it.
struct PhysicsMaterial final : Asset {
    float friction = 0.4f;  // two surfaces rub by the geometric mean of theirs
    float bounciness = 0;   // 0 to 1; two surfaces bounce by the greater
};
using PhysicsMaterialPtr = std::shared_ptr<PhysicsMaterial>;
