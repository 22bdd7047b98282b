#pragma once

#include "ui/UIMono.h"
#include "ui/overlays/NoticeData.h"

class Label;
class UIBtnInfo;

/// A message that waits for an answer. It shows one notice at a time: a new one replaces the last.
class UIPopupNotice final : public UIScreen<eUIType::Notice> {
public:
    void RefreshUI(const OpenData& data) override;
    bool IsDeactiveABB() override { return CancelBtn->IsActive(); }

    void OnClick(std::string_view key) override;
    void OnClickOk() { Answer(Data.OkCall); }
    void OnClickClose() override { Answer(Data.CancelCall); }

    void Fields(FieldList& fields) override;

private:
    void Answer(std::function<void()> call);

    Handle<Label> Title, Desc, Ok, Cancel;
    Handle<Node> CancelBtn, OkBtn, AdsBtn;
    Handle<UIBtnInfo> _cashBtn;

    NoticeData Data;
    int _noticeCount = 0;  // tells whether a callback has put another notice up
};
