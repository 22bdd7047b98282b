#pragma once

#include "ui/UIMono.h"

class CanvasGroup;

/// Announces the parts of the game that have just been unlocked. It cannot be closed for its first moment.
class UIPopupUnlock final : public UIScreen<eUIType::UnlockContents> {
public:
    void RefreshUI(const OpenData& data) override;
    bool IsDeactiveABB() override;
    void OnClickClose() override;
    void Fields(FieldList& fields) override;

private:
    Handle<Node> _contentsTf;  // a child for each content, named after it
    Handle<CanvasGroup> _tabToClose;
    float _closeDelay = 1;  // seconds

    double _closeTime = 0;  // the real time from which it may close
};
