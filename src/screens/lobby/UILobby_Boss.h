#pragma once

#include "screens/lobby/ILobbyParts.h"
#include "tables/TableEnums.h"
#include "ui/lists/UIBaseSlot.h"
#include "ui/lists/UIScroll.h"

class Activate;
class BossStageInfoData;
class Image;
class Label;
class Slider;

/// The card of a boss fight: the boss, the damage dealt so far, the drops and the key that it takes.
class UIContentsBossSlot final : public UIBaseSlot {
public:
    /// Without a record the card is locked.
    void Set(const BossStageInfoData* bossStageData);
    void Release() override;
    void OnButton(std::string_view key) override;
    void Fields(FieldList& fields) override;

private:
    void InvokeTime();

    Handle<Activate> IsLock;
    Handle<Label> CostValue, CostName, DropCard, DropGear, BossHpValue, BossName;
    Handle<Image> _bossIcon;
    Handle<Slider> BossHp;
    Handle<Node> AdsObj;
};

/// The lobby's boss tab: the current boss, and a second card that is always locked. While the tab is shown the cards
/// follow the boss keys, since a popup over it can change them.
class UILobby_Boss final : public UIBaseScroll<UIContentsBossSlot>, public ILobbyParts {
public:
    ePartsType Type() const override { return ePartsType::BOSS; }
    void RefreshUI(const OpenData& data) override;
    void Release() override;
    void OnSetSlot(UIContentsBossSlot& slot, int num) override;
    void OnClickSlot(int idx) override;
    void Fields(FieldList& fields) override;

private:
    void OnCost(eCostType type, float amount);

    Handle<Label> Gear;
};
