#pragma once

#include "ui/UIMono.h"

class Activate;

/// Asks whether the player enjoys the game. A yes leads to the request for a store review, a no to a word of thanks.
class UIPopupReview final : public UIScreen<eUIType::Review> {
public:
    void RefreshUI(const OpenData& data) override;
    void OnClick(std::string_view key) override;
    /// On the first page the back key counts as a no.
    bool IsDeactiveABB() override;
    void Fields(FieldList& fields) override;

private:
    enum class Page { Question, Request, Thanks };

    void SetDepth(Page page);

    // Each shows its page and hides the other two.
    Handle<Activate> _depth01, _depth02, _depth03;
    Handle<Activate> _hasStore;  // off, the second page only thanks the player
    Page _depth = Page::Question;
};
