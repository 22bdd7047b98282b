#pragma once

#include <vector>

#include "screens/collection/survivors/SurvivorOpenData.h"
#include "ui/UIMono.h"

class Activate;
class ClipScroll;
class CostumScroll;
class Image;
class Label;
class Slider;
class UIBtnInfo;
class UIClipSlot;
class UICostumeSlot;
class UnitModel;

/// The page of one owned survivor: their level, clips and costume, over a list of the clips or of the costumes that
/// they could wear. Each list's order is remembered for each survivor. It is opened with a `SurvivorInfo::Data`.
class UISurvivorInfo final : public UIScreen<eUIType::PopupSurvivorInfo> {
public:
    enum class eTapType { NONE, CLIP, COSTUM };
    /// For clips, the `eClipPartType` that comes first. For costumes: all alike, heads first, bodies first.
    enum class eTapSortType { ALL, SORT_01, SORT_02, SORT_03, SORT_04, MAX };

    void Init(const OpenData& data) override;
    void RefreshUI(const OpenData& data) override;
    void Release() override;
    bool Play(Node* anim, bool isFirst, bool isForward) override;
    void OnClick(std::string_view key) override;
    void OnClickEquipClipSlot(int idx);
    /// 0 is the head, 1 the body.
    void OnClickEquipCostumSlot(int num);

    void OnEventClipUpdate();
    void OnEventCostumUpdate();

    void Fields(FieldList& fields) override;

private:
    /// One of the two faces of the button that changes the order.
    struct BtnSort {
        Handle<Node> Obj;
        Handle<Label> Text;
        std::vector<Handle<Image>> Icons;  // of the weapons that a class of clips serves
    };

    // The survivor (UISurvivorInfo.cpp).
    void Listen(bool isListening);
    void SetTarget();
    void RefreshEquipClipSlots();
    void RefreshOutfit();
    void SetExp();
    void Step(int direction);
    void LevelUp();
    void MakeLeader();

    // The lists (UISurvivorInfoLists.cpp).
    void OpenTab(eTapType type);
    void OnTap();
    void NextSort();
    void SetSort();
    void SortList();
    int SortCount() const;
    std::string_view SortTypeName() const;
    std::string SortKey() const;
    void StoreSort() const;
    void AutoEquip();

    Handle<CostumScroll> _costumScroll;
    Handle<ClipScroll> _clipScroll;
    Handle<Label> _expValue, _lvValue, _ownCash, _curATK, _curHP, _name;
    Handle<Slider> _expSlider;
    Handle<Activate> _isClipTap, _isCostumeTap;
    Handle<UIBtnInfo> _btnLeader, _btnEngraft, _btnLvup;
    Handle<Activate> _isMax;
    Handle<Node> _leaderTf;  // the model's parent
    Handle<Node> _leftEquipParent, _rightEquipParent;
    Handle<UIClipSlot> _clipEquipSlot;  // the hidden cell that the others are copies of
    std::vector<Handle<UICostumeSlot>> _costumeSlots;
    Handle<Node> BtnArrowObj;
    BtnSort _sort_01, _sort_02;

    eTapType _curType = eTapType::COSTUM;  // kept between openings
    eTapSortType _sortType = eTapSortType::ALL;
    int _selectSurvivor = 0;  // the place of `_target` among the owned survivors
    std::shared_ptr<PlayerUnitInfo> _target;
    Handle<UnitModel> _leaderModel;
    std::vector<Handle<UIClipSlot>> _equipSlots;
};
