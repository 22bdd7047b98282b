#pragma once

#include <memory>
#include <vector>

#include "engine/time/Tween.h"
#include "ui/UIMono.h"

enum class eCostType;
class Activate;
class BattlePlayData;
class Label;
class Slider;
class UIBoss;
class UIMission;
class UISkillSlot;
class UIWave;

/// The screen of a running battle: the counters, the energy, the skill buttons, and the bar of the stage or the boss.
/// It only reflects the battle; `PlayManager` decides what a tap achieves.
class UIBattle final : public UIScreen<eUIType::Battle>, public IUIMono_RefreshLanguage {
public:
    /// Where flying gold and energy land.
    Vec2 GoldPos() const { return GoldTf->Position(); }
    Vec2 EnergyPos() const { return EnergyTf->Position(); }

    void Init(const OpenData& data) override;
    void RefreshUI(const OpenData& data) override;
    void Release() override;
    void RefreshLanguage() override;
    /// The back key never closes it, but pauses a running battle.
    bool IsDeactiveABB() override;
    void OnClick(std::string_view key) override;
    void Fields(FieldList& fields) override;

private:
    void Listen(bool isListening);
    void SetSkillSlots();
    static void OnClickBoxSkill(int tid);
    void RestartEnergyBar();

    void OnEnergy(bool isRegen, const std::shared_ptr<BattlePlayData>& data);
    void OnSkill(int tid, int energyCost, bool isUse);
    void OnActiveSkill(int tid, bool isEnable);
    void OnStopGame(bool isStop);

    Handle<Label> Gold, AdsEnergy, OwnEnergy, _cownCash;
    Handle<Node> GoldTf, EnergyTf, AdsEnergyTf, BtnAds;
    Handle<Slider> EnergySlider;                  // the progress of the next point of energy
    std::vector<Handle<UISkillSlot>> SkillSlots;  // the sub-weapon's first, then the box weapons'
    Handle<Node> _skillRow;                       // their parent, which shrinks when they overflow its own
    Handle<Activate> IsBoss;
    Handle<UIWave> Wave;
    Handle<UIBoss> _UIBoss;
    Handle<UIMission> _mission;

    Tween _energyTween;
};
