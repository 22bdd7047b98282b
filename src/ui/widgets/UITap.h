#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "framework/assets/AssetTypes.h"

class Image;
class UIButton;

/// One tab. A tap only reports its id: whoever is told selects the tab.
class UITap final : public Component {
public:
    /// An `id` of -1 keeps the template's.
    void Init(std::function<void(int)> onEvent, int id);

    int ID() const { return TapID; }
    /// Whether it is the selected one.
    bool IsActive() const { return Value; }
    /// Selects it when `id` is its own, and deselects it otherwise.
    void Active(int id);
    void SetActive(bool isEnable) { GetNode().SetActive(isEnable); }
    void SetDecoIcon(std::string_view iconName, eAtlasType atlas);
    void OnTap() const;

    void Fields(FieldList& fields) override;

private:
    int TapID = 0;
    std::vector<Handle<Node>> Ons, Offs;
    Handle<UIButton> BtnTap;  // the one on its own node when empty
    Handle<Image> DecoIcon;

    bool Value = false;
    std::function<void(int)> OnCallback;
};

/// A row of tabs, of which at most one is selected.
class UITapGroup final : public Component {
public:
    static constexpr int NoTap = -1;

    int CurID = NoTap;

    /// The tabs take `tapIDs` in their order, and those left over are hidden. Without ids they keep the template's.
    void Init(const std::function<void(int)>& onTapEvent, const std::vector<int>& tapIDs = {},
              int defaultSelectTapID = NoTap);
    void SetActiveTaps(int id);
    void SetTaps(std::vector<Handle<UITap>> taps) { Chileds = std::move(taps); }
    UITap* GetChield(int id) const;

    /// The neighbours of the selected tab, wrapping around; `NoTap` when none is selected.
    int NextID() const { return GetChield(CurID) ? GetNextID(true) : NoTap; }
    int PrevID() const { return GetChield(CurID) ? GetNextID(false) : NoTap; }
    /// The same, but with none selected the first tab is to the right and the last to the left.
    int GetNextID(bool isRight) const;

    void Fields(FieldList& fields) override;

private:
    void OnEnable() override;

    std::vector<Handle<UITap>> Chileds;
    int EnableTapID = NoTap;  // selected whenever the group is enabled
};
