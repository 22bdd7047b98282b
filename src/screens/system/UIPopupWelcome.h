#pragma once

#include "ui/UIMono.h"

/// Greets a new player. The first battle stands still behind it.
class UIPopupWelcome final : public UIScreen<eUIType::Welcome> {
public:
    void RefreshUI(const OpenData& data) override;
    void PreDeactive() override;
    bool IsDeactiveABB() override { return false; }
};
