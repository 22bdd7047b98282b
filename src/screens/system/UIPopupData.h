#pragma once

#include <functional>
#include <string>

#include "ui/UIMono.h"

class Label;

/// The cloud saved game: signs in, and reads, saves or deletes the cloud copy. Reading replaces the local record and
/// loads the stage scene anew.
class UIPopupData final : public UIScreen<eUIType::Data> {
public:
    void RefreshUI(const OpenData& data) override;
    void Release() override;
    void OnClick(std::string_view key) override;
    void Fields(FieldList& fields) override;

private:
    void Set();
    void SetSaveDataName(const std::string& name);

    /// Starts `request` once the loading screen is up. The request's answer takes that down again.
    void Run(void (UIPopupData::*request)());
    void Confirm(std::string_view questionKey, void (UIPopupData::*request)());
    void Login();
    void Read();
    void Save();
    void Delete();
    /// The answer to a request that changes the cloud copy.
    std::function<void(bool, const std::string&)> Reporter(std::string successKey, std::string failureKey);

    Handle<Node> _btnRead;
    Handle<Node> _btnSave;
    Handle<Node> _btnDelete;
    Handle<Node> _btnLogin;
    Handle<Label> _saveDataName;
};
