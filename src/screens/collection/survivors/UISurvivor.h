#pragma once

#include "screens/collection/survivors/SurvivorSlots.h"
#include "screens/lobby/ILobbyParts.h"
#include "ui/lists/UIScroll.h"

class GunScroll;
class UIBtnInfo;
class UIIconAndTextSlot;

/// The lobby's tab of survivors: the leader with the two equipped guns, the other guns, and a card for every survivor.
/// The car takes over what was changed here when the tab is left.
class UISurvivor final : public UIBaseScroll<UISurvivorSlot>, public ILobbyParts {
public:
    ePartsType Type() const override { return ePartsType::SURVIVOR; }

    void Init(const OpenData& data) override;
    void RefreshUI(const OpenData& data) override;
    void Release() override;
    void DeactiveUI(bool isPlayAni) override;
    void OnClick(std::string_view key) override;
    void OnClickSlot(int idx) override;
    void OnSetSlot(UISurvivorSlot& slot, int num) override;
    /// 0 is the main gun, 1 the sub-weapon.
    void OnClickEquipWeapon(int idx);

    void OnEventUpdateSurvivor();
    void OnEventClipUpdate();
    void OnEventUpdateGuns();
    void OnEventChangeGuns();

    void Fields(FieldList& fields) override;

private:
    void Listen(bool isListening);
    void LevelUpAll();
    void RefreshCards();

    Handle<Node> _leaderTf;
    Handle<GunScroll> Weapons;
    Handle<UIBtnInfo> _btnAutoLv, _btnAutoEngraft;
    Handle<Node> _clipCollectionRedDot;
    std::vector<Handle<UIIconAndTextSlot>> EquipWeapons;
    Handle<UnitModel> LeaderModel;
    std::vector<const SurvivorTableData*> _items;
    bool _newRedDot = false;  // some clip has not been looked at
};
