#pragma once

#include "ui/UIMono.h"

class Activate;

/// Asks for consent to notifications, and links to the privacy policy and the terms of service. Only "OK" closes it.
class UIPopupCTU final : public UIScreen<eUIType::CTU> {
public:
    void RefreshUI(const OpenData& data) override;
    void OnClick(std::string_view key) override;
    bool IsDeactiveABB() override { return false; }
    void Fields(FieldList& fields) override;

private:
    Handle<Activate> _isPushAllow, _isPushAllowNight;
    std::vector<Handle<Node>> _links;  // each is hidden while the settings give it no address
};
