#pragma once

#include "ui/lists/ItemSlots.h"
#include "ui/lists/UIScroll.h"

struct ProductItemTableData;

/// The remote notice, with its one-time reward. Showing it marks it as seen.
class UIPopupNotification final : public UIScreen<eUIType::Notification, UIMonoScroll<UISlot_01>> {
public:
    void RefreshUI(const OpenData& data) override;
    void PreDeactive() override;
    void OnClick(std::string_view key) override;
    void OnSetSlot(UISlot_01& slot, int num) override;
    void Fields(FieldList& fields) override;

private:
    void OnClickReward();

    Handle<Label> _title, _desc;
    Handle<Node> _isReward, _getReward;
    std::vector<const ProductItemTableData*> _items;
};
