#pragma once

#include "framework/pool/PoolObject.h"

class PlayerCar;

/// The slot machine by the road, which the player may tap. It shows while the car is near, and leaves once it is
/// passed.
class RouletteObject final : public PoolObject {
public:
    void UpdateObject() override;
    void Set(PlayerCar& player);

    void Fields(FieldList& fields) override;

private:
    bool _isUpdate() const override { return true; }

    float _activeDistance = 13;  // along x
    Handle<Node> _activeObj;
    Handle<PlayerCar> _player;
};
