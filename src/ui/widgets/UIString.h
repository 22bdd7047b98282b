#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class Label;

/// Fills a label with the text of a key, when it is first shown and after each change of language.
class UIString final : public Component {
public:
    bool IsEnableReset = false;  // and each time it is shown
    std::string Key;
    std::vector<std::string> Params;

    /// Does nothing before the label has been shown.
    void SetString();
    void OnRefresh() { SetString(); }

    void Fields(FieldList& fields) override;

private:
    void OnStart() override;
    void OnEnable() override;

    Handle<Label> String;  // the one on its own node when empty
    bool IsInit = false;
};
