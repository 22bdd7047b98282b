#pragma once

#include <vector>

#include "engine/scene/Node.h"

class Label;
class PlayerCar;
class Slider;

namespace UnitController::Stage {
class StageUnitController;
}

/// The bar on which the car travels from barrack to barrack, with the marks of the roulette and the mid-stage reward.
class UIWave final : public Component {
public:
    void Init();
    void Release();
    void ResetTexts();

    /// Where on the bar, from 0 to 1, a car at that world x is shown.
    float CalculateSliderValue(float playerX) const;

    void Fields(FieldList& fields) override;

private:
    void OnAfterFrame() override;
    void OnRouletUpdate(bool isShown);

    Handle<Slider> bossSlider;
    Handle<Label> _stage;
    Handle<Node> _rewardBox_01, _roulletTf;
    std::vector<Handle<Node>> _clearMarks;  // one for each barrack, shown once the next is in play

    // One entry for each barrack.
    std::vector<float> bossPositionsX{16, 32, 48, 64, 80};  // world x at which the car stops before it
    std::vector<float> bossSliderValues{0.19f, 0.344f, 0.498f, 0.652f, 0.8f};  // its place on the bar
    std::vector<float> roulletPositionsX{75, 170, 260, 350, 445};              // local x of a roulette before it
    float _PlayerOffset = 3;  // world units past a stop at which the car is level with that barrack's mark

    Handle<UnitController::Stage::StageUnitController> UnitCtr;
    Handle<PlayerCar> Player;
};
