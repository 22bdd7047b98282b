#pragma once

#include "screens/collection/survivors/SurvivorOpenData.h"
#include "screens/collection/survivors/SurvivorSlots.h"
#include "tables/TableEnums.h"
#include "ui/lists/UIScroll.h"

class EquipClipScroll;
class UIBtnInfo;

/// Lets the player pick a survivor for a box's seat, and proposes the one who suits its weapon best. It is opened with
/// a `SelectSurvivor::Data`.
class UIPopupSelectSurvivor final : public UIScreen<eUIType::SelectSurvivor, UIMonoScroll<UISurvivorIconSlot>> {
public:
    void Init(const OpenData& data) override;
    void RefreshUI(const OpenData& data) override;
    void Release() override;
    void OnClick(std::string_view key) override;
    void OnClickSlot(int idx) override;
    void OnSetSlot(UISurvivorIconSlot& slot, int num) override;

    /// The first of the free survivors with the most clips for the box's weapon; when none is free, the first seated
    /// one; null when the leader is alone.
    std::shared_ptr<PlayerUnitInfo> GetBest() const;
    void Set(std::shared_ptr<PlayerUnitInfo> unitInfo);
    bool IsSelectSlot(int id) const;

    void Fields(FieldList& fields) override;

private:
    eClipPartType WeaponClass() const;

    Handle<EquipClipScroll> _equipClips;
    Handle<Node> PosTf;  // the model's parent
    Handle<Label> _name, _lv, _atk, _hp;
    Handle<UIBtnInfo> _btnSelect, _btnAutoEquip;
    std::vector<const SurvivorTableData*> _items;
    Handle<UnitModel> _leaderModel;
    std::shared_ptr<CarBoxInfo> _carBox;
    std::shared_ptr<PlayerUnitInfo> _selectUnitInfo;
};
