#pragma once

#include "player/record/ShopRecords.h"
#include "screens/lobby/ILobbyParts.h"
#include "ui/UIBase.h"

class Label;

/// A second base for the panels that the shop is made of.
class IShopParts {
public:
    virtual eShopType ShopType() const = 0;

protected:
    ~IShopParts() = default;
};

/// The lobby's shop tab: three counters over a column of groups. It changes nothing itself: each group hands its taps
/// to the player's rules, which refresh the lobby after a purchase.
class UIShop final : public UIBase, public ILobbyParts {
public:
    ePartsType Type() const override { return ePartsType::SHOP; }
    void Init(const OpenData& data) override;
    void RefreshUI(const OpenData& data) override;
    void Release() override;
    /// Keys that a group does not know do nothing.
    void OnClick(std::string_view) override {}
    void Fields(FieldList& fields) override;

private:
    std::vector<Handle<UIBase>> _parts;
    Handle<Label> _crystal, _adSkip, _bossKey;
};
