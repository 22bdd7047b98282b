#pragma once

#include "engine/time/Routine.h"
#include "ui/UIMono.h"

class Activate;
class Dropdown;
class Label;

/// The options, which are also a battle's pause menu: whoever opens them stops the battle, and closing resumes it.
class UIPopupOption final : public UIScreen<eUIType::Option> {
public:
    void Init(const OpenData& data) override;
    void RefreshUI(const OpenData& data) override;
    void PreDeactive() override;
    void OnClickClose() override;
    void OnClick(std::string_view key) override;
    void Fields(FieldList& fields) override;

private:
    void OnChangeLang(int index);
    Routine ReloadLanguage();

    Handle<Dropdown> LangDropdown;
    Handle<Activate> Sfx, Bgm, _frame, IsInGame;
    Handle<Label> _version;
    Handle<Node> _email;

    bool IsLoadLang = false;  // the texts are being reloaded, so it cannot be closed
};
