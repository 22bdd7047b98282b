#pragma once

#include "engine/scene/Component.h"

/// The start-up object of the first scene: it publishes the game's constants and loads the core. When the core is
/// there already it does nothing.
class InitGame final : public Component {
public:
    static constexpr const char* SceneName = "Entry";

private:
    void OnCreate() override;
};
