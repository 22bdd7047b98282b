#pragma once

#include "ui/UIMono.h"

class Label;

/// Covers the game while it waits for a scene, a language or the network. Its template says which of the three loading
/// screens it is. When the wait drags on, a button for writing to support slides in, if there is an address.
class UILoading final : public UIMono {
public:
    static constexpr float SupportDelay = 4;         // seconds
    static constexpr float SupportSlideTime = 0.1f;  // seconds

    eUIType UIType() const override { return _uiType; }
    bool IgnoreABB() const override { return true; }
    void Init(const OpenData& data) override;
    void RefreshUI(const OpenData& data) override;
    void OnClick(std::string_view key) override;

    static void OnClickCs();

    void Fields(FieldList& fields) override;

private:
    Handle<Node> _btnCS;  // anchored to the right edge
    eUIType _uiType = eUIType::Loading;
    Handle<Label> _notice;  // optional
};
