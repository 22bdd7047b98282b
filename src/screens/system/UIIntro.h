#pragma once

#include <vector>

#include "ui/UIMono.h"

class Animator;

/// The story, page by page, for a new player. Closing it loads the first stage.
class UIIntro final : public UIScreen<eUIType::Intro> {
public:
    void RefreshUI(const OpenData& data) override;
    void OnClick(std::string_view key) override;
    void OnClickClose() override;

    void Fields(FieldList& fields) override;

private:
    /// Ends the page's animation, or turns the page once that is over.
    void Next();
    void ShowCurrentPage();

    std::vector<Handle<Node>> _scenes;
    std::vector<Handle<Animator>> _sceneAnims;  // one for each page
    size_t _curNum = 0;
};
