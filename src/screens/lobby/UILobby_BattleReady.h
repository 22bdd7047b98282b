#pragma once

#include <memory>

#include "screens/lobby/ILobbyParts.h"
#include "ui/UIBase.h"

class Activate;
class Animator;
class Label;
class PlayerCarInfo;
class Slider;
class UIBtnInfo;
class UIMission;
enum class eCostType;
struct BoxTableData;

/// The lobby's middle tab, through which the car shows: the counters, the name of the stage or boss, the purchases that
/// belong to no one box, the doors to the daily content, and the start button.
class UILobby_BattleReady final : public UIBase, public ILobbyParts {
public:
    static constexpr int AdsGoldCoinCount = 10;

    Handle<Node> TrashObject;  // a box that is dropped on it is scrapped

    ePartsType Type() const override { return ePartsType::BATTLE; }
    Vec2 GoldPos() const override { return GoldTf->Position(); }

    void Init(const OpenData& data) override;
    void RefreshUI(const OpenData& data) override;
    void Release() override;
    void OnClick(std::string_view key) override;

    void RefreshEnergy();

    void Fields(FieldList& fields) override;

private:
    void OnAfterFrame() override;

    void Listen(bool isListening);
    void RefreshTitle();
    void RefreshAddBox();
    void DimPrices(int gold);
    void InvokeAddGoldRemainTime();
    void InvokeAdsRemoverRemainTime();

    void OnUpdateCost(eCostType type, float amount);
    void OnUpdateGold(int gold);
    void OnMoveToTrash(const std::shared_ptr<PlayerCarInfo>& car);

    void AskToStart();
    void StartBattle();
    void UpgradeEnergy();
    void OfferGold();

    Handle<Node> AddBoxObj;  // rides on top of the car
    Handle<Node> GoldTf;
    Handle<Label> Gold, StageName, AdsGold, EnergySeconds;
    Handle<Label> BossName, CurBossHp;
    Handle<Label> _cownCash, _adRemoverRemainTime;
    Handle<Slider> SliderBossHp;  // the damage that the boss has taken
    Handle<UIBtnInfo> EnergyCost, AddCartBoxCost, BtnAddGold;
    Handle<Activate> IsMainScene;
    Handle<Activate> _isAdRemover;  // on while ads are shown
    Handle<Activate> _isDragging;   // on while the player holds a box
    Handle<UIMission> _mission;
    Handle<Animator> _goldMotion, _cashMotion, _energyMotion, _trashMotion;  // each answers a change with "Punch"

    const BoxTableData* AddBoxTable = nullptr;  // the first level of the scene's group of boxes
};
