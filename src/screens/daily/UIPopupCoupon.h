#pragma once

#include "ui/UIMono.h"

class InputField;

/// A text field for a coupon's key. The popup stays open after a coupon has been redeemed.
class UIPopupCoupon final : public UIScreen<eUIType::Coupon> {
public:
    void Init(const OpenData& data) override;
    void RefreshUI(const OpenData& data) override;
    void OnClick(std::string_view key) override;
    void Fields(FieldList& fields) override;

private:
    void OnClickOk() const;

    Handle<InputField> _inputField;
};
