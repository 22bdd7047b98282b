#pragma once

#include "ui/UIMono.h"

class Label;

/// Follows a lost battle. It offers the gold that was earned: once for closing it, or twice for an ad. Its counter
/// follows the gold by itself.
class UIPopupFail final : public UIScreen<eUIType::Fail> {
public:
    static constexpr float CloseButtonDelay = 2;  // seconds, when there is gold to double

    void RefreshUI(const OpenData& data) override;
    bool IsDeactiveABB() override { return _btnClose->IsActive(); }
    void OnClickClose() override;
    void OnClick(std::string_view key) override;
    void Fields(FieldList& fields) override;

private:
    void Settle(bool isAds);
    void OnActivateAfter() { _btnClose->SetActive(true); }

    Handle<Label> Gold;
    Handle<Node> _btnClose, _btnx2;
};
