#pragma once

#include <memory>

#include "engine/scene/Node.h"

class BossInfo;
class Label;
class Slider;

/// The bar of a boss fight. It fills with the damage dealt, that of earlier attempts included.
class UIBoss final : public Component {
public:
    void Init();
    void ResetTexts();

    void Fields(FieldList& fields) override;

private:
    void OnAfterFrame() override;
    void ShowValue();

    Handle<Label> Name, HpValue;
    Handle<Slider> HpSlider;

    std::shared_ptr<const BossInfo> _bossInfo;
    float _shownValue = 0;  // what `HpValue` reads
};
