/*
 * Runs the requests for the cloud copy of the saved game. Login starts at once, while reading,
 * saving and deleting ask for confirmation first. Run raises the loading screen and then calls the
 * request, whose answer has to take the screen down on success and failure alike. An answer can
 * come after the popup is gone, so callbacks hold a handle and test it before use.
 */
#include "screens/system/UIPopupData.h"

#include "engine/base/Signal.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Label.h"
#include "framework/events/JobManager.h"
#include "framework/events/ObserverManager.h"
#include "framework/scenes/SceneLoadManager.h"
#include "framework/storage/PlayerPrefsExt.h"
#include "framework/utility/Utility.h"
#include "player/UserDataManager.h"
#include "services/SocialController.h"
#include "tables/TableManager.h"
#include "ui/UIManager.h"

namespace {

const RegisterComponent<UIPopupData> UIPopupDataType("UIPopupData");

SocialController& Social() {
    return *UserDataManager::Instance().Social;
}

void CloseLoading() {
    UIManager::Instance().Deactive(eUIType::LoadingData);
}

// Needs no popup, so a read can finish after the popup has closed.
void OnRead(bool success, const std::string& datas) {
    CloseLoading();
    SceneLoadManager& scenes = SceneLoadManager::Instance();
    // A scene change that is under way could not be redirected, and would go on with the replaced record's battle.
    const bool isUsable = success && !scenes.IsChangeScene && SocialController::IsPlayable(datas);
    // The order of the tests matters: SetObject overwrites the local record, so it runs only once
    // the data has proved usable.
    if (!isUsable || !PlayerPrefsExt::SetObject(PlayerPrefsExt::GameData, datas)) {
        return UIManager::Instance().ShowSystemMessageByKey("MESSAGE_011");
    }
    // Storage is replaced first, then the record in memory, and the scene loads last so that it
    // starts from the new one.
    UserDataManager::Instance().ReloadUserData();
    scenes.LoadScene(eSceneType::Stage, true);
    // The options may have stopped a battle, and the scheduler outlives its scene.
    JobManager::Instance().SetIsUpdate(true);
}

}  // namespace

void UIPopupData::RefreshUI(const OpenData& data) {
    UIScreen::RefreshUI(data);
    Set();
    // Release removes this same listener, so the two calls must keep naming the same method.
    ObserverManager::Instance().AddListener<eObserverType::Update_CloudLoadData>(this, &UIPopupData::SetSaveDataName);
}

void UIPopupData::Release() {
    UIScreen::Release();
    ObserverManager::Instance().RemoveListener<eObserverType::Update_CloudLoadData>(this,
                                                                                    &UIPopupData::SetSaveDataName);
}

void UIPopupData::OnClick(std::string_view key) {
    // Stands before the key is looked at, so without a network even the keys meant for UIScreen go
    // no further.
    if (!Utility::IsConnectNetwork(true)) return;

    if (key == "Login") {
        Run(&UIPopupData::Login);
    } else if (key == "Read") {
        Confirm("Option_06", &UIPopupData::Read);
    } else if (key == "Save") {
        Confirm("Option_07", &UIPopupData::Save);
    } else if (key == "Delete") {
        Confirm("Option_08", &UIPopupData::Delete);
    } else {
        UIScreen::OnClick(key);
    }
}

void UIPopupData::Set() {
    const bool isLogin = Social().IsLogin();
    _btnLogin->SetActive(!isLogin);
    for (Node* button : {_btnRead, _btnSave, _btnDelete}) button->SetActive(isLogin);
    if (isLogin) {
        SetSaveDataName(Social().SaveDataName);
    } else {
        _saveDataName->SetText(TableManager::Instance().GetString("CLOUD_SIGNED_OUT"));
    }
}

// Also called by the observer. An empty name and the marker SocialController::Empty are separate
// cases with their own texts; any other name is shown as it is.
void UIPopupData::SetSaveDataName(const std::string& name) {
    const TableManager& tables = TableManager::Instance();
    if (name.empty()) {
        _saveDataName->SetText(tables.GetString("Option_09"));
    } else {
        _saveDataName->SetText(name == SocialController::Empty ? tables.GetString("Option_10") : name);
    }
}

void UIPopupData::Run(void (UIPopupData::*request)()) {
    UIManager::Instance().ActiveUI(eUIType::LoadingData, {}, [popup = Handle(this), request] {
        // Without the popup no request starts, so no answer would ever take the loading screen
        // down; it is closed here instead.
        popup ? std::invoke(request, *popup) : CloseLoading();
    });
}

void UIPopupData::Confirm(std::string_view questionKey, void (UIPopupData::*request)()) {
    // The lambda holds a bare this, and the question may be answered late, so Owned ties it to the
    // popup.
    const auto run = Owned(*this, [this, request] { Run(request); });
    UIManager::Instance().ActiveNotice(TableManager::Instance().GetString(questionKey), run, nullptr);
}

void UIPopupData::Login() {
    Social().Login([popup = Handle(this)](bool success) {
        CloseLoading();
        if (!success) return UIManager::Instance().ShowSystemMessageByKey("MESSAGE_010");
        // Swaps the login button for the three that work on the cloud copy.
        if (popup) popup->Set();
    });
}

void UIPopupData::Read() {
    Social().OnLoad(PlayerPrefsExt::GameData, OnRead);
}

void UIPopupData::Save() {
    const std::string datas = UserDataManager::Instance().GetSaveDatas();
    // The success key goes first, so the numbers run downwards here and upwards in Delete.
    Social().OnSave(PlayerPrefsExt::GameData, datas, Reporter("MESSAGE_013", "MESSAGE_012"));
}

void UIPopupData::Delete() {
    Social().OnDelete(Reporter("MESSAGE_014", "MESSAGE_015"));
}

// The loading screen and the message are dealt with even when the popup is gone; only the name
// label needs it. After a failure the label keeps its old text.
std::function<void(bool, const std::string&)> UIPopupData::Reporter(std::string successKey, std::string failureKey) {
    return [popup = Handle(this), successKey, failureKey](bool success, const std::string& name) {
        CloseLoading();
        UIManager::Instance().ShowSystemMessageByKey(success ? successKey : failureKey);
        if (success && popup) popup->SetSaveDataName(name);
    };
}

void UIPopupData::Fields(FieldList& fields) {
    UIScreen::Fields(fields);
    fields("BtnRead", _btnRead);
    fields("BtnSave", _btnSave);
    fields("BtnDelete", _btnDelete);
    fields("BtnLogin", _btnLogin);
    fields("SaveDataName", _saveDataName);
}
