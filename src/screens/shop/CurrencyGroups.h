#pragma once

#include "player/record/ShopRecords.h"
#include "screens/shop/UIShop.h"
#include "ui/UIBase.h"
#include "ui/lists/UIBaseSlot.h"
#include "ui/lists/UIScroll.h"

class Activate;
class Image;
class Label;
class UIBtnInfo;
struct CurrencyTableData;

/// A currency offer that is paid with crystals.
class UIShop_CrystalSlot final : public UIBaseSlot {
public:
    void Set(const CurrencyTableData& table);
    void Fields(FieldList& fields) override;

private:
    Handle<Image> _icon;
    Handle<Label> _name, _price;
    Handle<Node> _x2;  // optional: shown until the first purchase
};

/// A group led by one offer that costs nothing but has a limit and a cool-down. Without a row for it, that is hidden.
class UIShop_GroupCurrency : public UIBaseScroll<UIShop_CrystalSlot>, public IShopParts {
public:
    void OnSetSlot(UIShop_CrystalSlot& slot, int num) override { slot.Set(*_items[num]); }
    void OnClickSlot(int idx) override;
    void Fields(FieldList& fields) override;

protected:
    void Show(const CurrencyTableData* mainItem, std::vector<const CurrencyTableData*> items);
    void BuyMainItem() const;

private:
    void SetMainItem();

    Handle<Label> _value, _adRemaining, _adCount;
    Handle<Activate> _isAdDim;

    const CurrencyTableData* _mainItem = nullptr;
    std::vector<const CurrencyTableData*> _items;
};

/// Crystals for an ad offer, and the door to the offerwall.
class UIShop_GroupCrystal final : public UIShop_GroupCurrency {
public:
    eShopType ShopType() const override { return eShopType::CRYSTAL; }
    void RefreshUI(const OpenData& data) override;
    void OnClick(std::string_view key) override;
    void Fields(FieldList& fields) override;

private:
    Handle<Node> _offerwal;
};

/// Free ad-skip tickets, and packs of them for crystals.
class UIShop_GroupAdSkip final : public UIShop_GroupCurrency {
public:
    eShopType ShopType() const override { return eShopType::AD_SKIP; }
    void RefreshUI(const OpenData& data) override;
    void OnClick(std::string_view key) override;
};

/// Boss keys for crystals.
class UIShop_GroupBossKey final : public UIBase, public IShopParts {
public:
    eShopType ShopType() const override { return eShopType::KEY; }
    void RefreshUI(const OpenData& data) override;
    void OnClick(std::string_view key) override;
    void Fields(FieldList& fields) override;

private:
    void OnClickBuy() const;

    Handle<Label> _productCount, _buyCount, _price;
    Handle<UIBtnInfo> _btn;

    const CurrencyTableData* _item = nullptr;
};
