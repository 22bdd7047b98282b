#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Gives a template a sound without code. It plays an effect each time it is enabled or, when it names an event, each
/// time the nearest animator at or above it passes that event.
class PlaySound final : public Component {
public:
    const std::string& Sound() const { return _sound; }

    void Fields(FieldList& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void Play() const;

    std::string _sound;
    std::string _event;
    float _delay = 0;  // seconds after being enabled
    float _volume = 1;
};
