#pragma once

#include "player/record/ShopRecords.h"
#include "screens/shop/UIShop.h"
#include "tables/TableEnums.h"
#include "ui/lists/UIBaseSlot.h"
#include "ui/lists/UIScroll.h"

class Activate;
class Image;
class Label;
struct GachaTableData;

/// A gacha that is paid with crystals.
class UIShop_GacahaSlot final : public UIBaseSlot {
public:
    void Set(const GachaTableData& table);
    void Fields(FieldList& fields) override;

private:
    Handle<Image> _icon;
    Handle<Label> _name, _price;
};

/// The shop's gachas: a main one for crystals, one for an ad offer, and a list of others. A tap opens the gacha's box.
class UIShop_GroupGacha final : public UIBaseScroll<UIShop_GacahaSlot>, public IShopParts {
public:
    eShopType ShopType() const override { return eShopType::GACHA; }
    void RefreshUI(const OpenData& data) override;
    void OnClick(std::string_view key) override;
    void OnSetSlot(UIShop_GacahaSlot& slot, int num) override { slot.Set(*_items[num]); }
    void OnClickSlot(int idx) override;
    void Fields(FieldList& fields) override;

private:
    void SetMainSlot();
    void SetAdOffer(const GachaTableData& row);
    const GachaTableData* MainRow(eCostType price) const;

    Handle<UIShop_GacahaSlot> _mainSlot;
    Handle<Label> _desc, _adCount, _remainTime;
    Handle<Activate> _isAdDim;

    std::vector<const GachaTableData*> _baseItems, _items;  // the main offers, and those listed
};
