#pragma once

#include <memory>

#include "ui/hud/UIBaseHUD.h"

class BaseUnitInfo;
class CarBoxInfo;
class Label;
class PlayerCarInfo;
class Slider;

/// A bar that appears with the first wound and stops at death. Its creator sets the subclass's record.
class HealthBar : public UIBaseHUD {
public:
    void RefreshUI(const OpenData& data) override;
    bool IsStopUpdate() const override { return CurHp() <= 0; }
    void MyUpdate() override;
    void Fields(FieldList& fields) override;

protected:
    virtual float CurHp() const = 0;
    virtual float MaxHp() const = 0;
    /// What stays hidden until the first wound.
    virtual Node& HiddenPart() const;

private:
    Handle<Slider> _Slider;
};

class UIHUD_PlayerCarHp final : public HealthBar {
public:
    std::shared_ptr<PlayerCarInfo> Info;

private:
    float CurHp() const override;
    float MaxHp() const override;
};

/// Also shows how near the box's weapon is to its automatic skill.
class UIHUD_PlayerBoxHP final : public HealthBar {
public:
    std::shared_ptr<CarBoxInfo> BoxInfo;

    void RefreshUI(const OpenData& data) override;
    bool IsTargetGone() const override;
    void MyUpdate() override;
    void Fields(FieldList& fields) override;

private:
    float CurHp() const override;
    float MaxHp() const override;

    Handle<Slider> _skillSlider;
};

class UIHUD_EnemyHP : public HealthBar {
public:
    std::shared_ptr<BaseUnitInfo> UnitInfo;

protected:
    float CurHp() const override;
    float MaxHp() const override;
};

/// The bar of a great enemy, with its health written on it.
class UIHUD_BossHP : public UIHUD_EnemyHP {
public:
    void MyUpdate() override;
    void Fields(FieldList& fields) override;

private:
    Node& HiddenPart() const override { return *_Hide; }

    Handle<Label> _Value;
    Handle<Node> _Hide;
};

class UIHUD_BarrackHP final : public UIHUD_BossHP {};
