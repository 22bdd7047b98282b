#pragma once

#include <vector>

#include "engine/scene/Fields.h"
#include "engine/time/Tween.h"
#include "engine/widgets/Layout.h"
#include "framework/utility/Utility.h"
#include "ui/UIMono.h"
#include "ui/lists/UIBaseSlot.h"

/// What the two kinds of list share. Cells of class T are cloned from one hidden cell as the list grows, and are
/// hidden, never destroyed, when it shrinks.
template <class T, class Base>
class UIScrollOf : public Base {
public:
    Handle<T> SlotPrefab;
    Handle<Node> SlotParent;
    std::vector<Handle<T>> Slots;  // every cell made so far, by position

    void Init(const OpenData& data) override {
        Base::Init(data);
        if (SlotPrefab) SlotPrefab->SetActive(false);
    }

    void Release() override {
        Base::Release();
        for (T* slot : Slots) {
            if (slot) slot->Release();
        }
    }

    virtual void OnClickSlot(int /*idx*/) {}
    /// Fills the cell at a position from the list's data.
    virtual void OnSetSlot(T& slot, int num) = 0;

    /// Shows and fills exactly that many cells.
    virtual void RefreshScroll(int createCount) {
        for (int num = std::max(createCount, 0); num < std::ssize(Slots); ++num) {
            Slots[num]->Release();
            Slots[num]->SetActive(false);
        }
        const auto click = [this](int idx) { OnClickSlot(idx); };
        for (int num = 0; num < createCount; ++num) {
            OnSetSlot(Utility::CreateUISlots(Slots, *SlotPrefab, *SlotParent, num, click), num);
        }
    }
    /// Shows and fills every cell made so far, which is too many for a list that has shrunk.
    void RefreshScroll() { RefreshScroll(static_cast<int>(Slots.size())); }

    void Fields(FieldList& fields) override {
        Base::Fields(fields);
        fields("SlotPrefab", SlotPrefab);
        fields("SlotParent", SlotParent);
    }
};

/// A list that is a panel inside a screen. That screen calls its `Init`, `RefreshUI` and `Release`.
template <class T>
class UIBaseScroll : public UIScrollOf<T, UIBase> {
public:
    void Init(const OpenData& data) override {
        UIScrollOf<T, UIBase>::Init(data);
        this->AniType = eUI_AniType::Scale_X;
    }
};

/// A screen that is a list.
template <class T>
class UIMonoScroll : public UIScrollOf<T, UIMono> {
public:
    static constexpr float PopInTime = 0.1f;  // seconds for each cell

    /// Like `RefreshScroll`, with the cells popping in one by one. Returns the seconds until the last stands.
    virtual float RefreshScrollDO(int createCount) {
        this->RefreshScroll(createCount);
        for (int num = 0; num < createCount; ++num) {
            Node& cell = this->Slots[num]->GetNode();
            Tween::KillAll(cell);
            cell.SetLocalScale(0);
            Tween::Scale(cell, Vec2(1), PopInTime).SetDelay(num * PopInTime + _activeDelay);
        }
        return createCount * PopInTime + _activeDelay;
    }

    /// A grid of less than two rows stands in the middle of its list, and a longer one starts at the top and scrolls.
    /// Only its height is placed, so a grid that spans the list keeps doing so.
    static void PlaceGrid(GridLayout& grid, int count) {
        Node& node = grid.GetNode();
        const float y = count < 2 * grid.Columns ? 0.5f : 1;
        node.SetAnchors({node.AnchorMin().x, y}, {node.AnchorMax().x, y});
        node.SetPivot({node.Pivot().x, y});
        node.ResetPlacement();
    }

    void Fields(FieldList& fields) override {
        UIScrollOf<T, UIMono>::Fields(fields);
        fields("ActiveDelay", _activeDelay);
    }

protected:
    float _activeDelay = 0;  // seconds before the first cell pops in
};
