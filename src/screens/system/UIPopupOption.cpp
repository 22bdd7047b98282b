/*
 * Shows the options and stores each change as soon as it is made. Init fills the controls from
 * OptionValues, while RefreshUI sets what can differ from one opening to the next, such as being
 * in a battle. A new language is loaded by a routine under the loading screen, and IsLoadLang
 * keeps OnClickClose from closing the popup until the texts are there.
 */
#include "screens/system/UIPopupOption.h"

#include "battle/flow/PlayManager.h"
#include "engine/host/About.h"
#include "engine/host/Host.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Label.h"
#include "framework/options/OptionValues.h"
#include "framework/sound/GameSoundManager.h"
#include "framework/utility/Utility.h"
#include "player/UserDataManager.h"
#include "services/LocalPushController.h"
#include "tables/TableManager.h"
#include "ui/UIManager.h"
#include "ui/widgets/Activate.h"

namespace {

const RegisterComponent<UIPopupOption> UIPopupOptionType("UIPopupOption");

/// Returns the new state.
bool Toggle(Activate& option) {
    option.SetValue(!option.Value());
    return option.Value();
}

// Saves and registers the reminders before asking to quit, since nothing after that request can be
// counted on to run.
void Quit() {
    PlayManager::Instance().SaveData(true);
    UserDataManager::Instance().LocalPushCtr->Register();
    Host::Get().RequestQuit();
}

void AskToQuit() {
    const TableManager& tables = TableManager::Instance();
    UIManager::Instance().ActiveNotice(tables.GetString("POPUP_QUIT"), tables.GetString("QUIT"), Quit,
                                       tables.GetString("POPUP_CANCEL"), nullptr);
}

}  // namespace

void UIPopupOption::Init(const OpenData& data) {
    UIScreen::Init(data);
    LangDropdown->SetOptions(OptionValues::GlobalLangNames());
    LangDropdown->SetValue(OptionValues::Lang());
    // Attached after SetValue, so that showing the current language does not count as a choice.
    // OnChangeLang would ignore that index anyway.
    LangDropdown->valueChanged.Set(*this, [this](int index) { OnChangeLang(index); });
    Sfx->SetValue(OptionValues::IsSFXSound());
    Bgm->SetValue(OptionValues::IsBGMSound());
    _frame->SetValue(OptionValues::IsFrame60());
    _email->SetActive(Utility::HasSupportAddress());
}

void UIPopupOption::RefreshUI(const OpenData& data) {
    UIScreen::RefreshUI(data);
    // A reload cut short would leave the flag set, and the popup could then not be closed by its
    // button.
    IsLoadLang = false;
    IsInGame->SetValue(!PlayManager::Instance().IsLobby());
    LangDropdown->Hide();
    _version->SetText(fmt::format("v{}", About::Version()));
}

void UIPopupOption::PreDeactive() {
    UIScreen::PreDeactive();
    // In the lobby there is no battle to resume.
    if (!PlayManager::Instance().IsLobby()) PlayManager::Instance().OnStopGame(false);
}

void UIPopupOption::OnClickClose() {
    if (!IsLoadLang) UIScreen::OnClickClose();
}

void UIPopupOption::OnClick(std::string_view key) {
    if (key == "SFX") {
        OptionValues::SetIsSFXSound(Toggle(*Sfx));
        GameSoundManager::Instance().SetSFXVolume();
    } else if (key == "BGM") {
        OptionValues::SetIsBGMSound(Toggle(*Bgm));
        GameSoundManager::Instance().SetBGMVolume(OptionValues::BGM());
    } else if (key == "FRAME") {
        // The stored option is an index into Frames, not a rate: switching on stores 0 and applies
        // Frames[0], switching off stores 1 and applies Frames[1].
        OptionValues::SetFrame(Toggle(*_frame) ? 0 : 1);
        Host::Get().targetFrameRate = OptionValues::Frames[OptionValues::Frame()];
    } else if (key == "CTU") {
        UIManager::Instance().ActiveUI(eUIType::CTU);
    } else if (key == "Data") {
        UIManager::Instance().ActiveUI(eUIType::Data);
    } else if (key == "Coupon") {
        if (Utility::IsConnectNetwork(true, false)) UIManager::Instance().ActiveUI(eUIType::Coupon);
    } else if (key == "Email") {
        Utility::OpenEmailClient();
    } else if (key == "Quit") {
        AskToQuit();
    } else if (key == "Leave") {
        PlayManager::Instance().LeaveGame();
        DeactiveUI(true);
    } else {
        UIScreen::OnClick(key);
    }
}

void UIPopupOption::OnChangeLang(int index) {
    // Choosing the current language again must not cost a reload.
    if (index == OptionValues::Lang()) return;
    IsLoadLang = true;
    // Has to come before the load, which is given no language of its own.
    OptionValues::SetLang(index);
    Routines::Start(*this, ReloadLanguage());
}

Routine UIPopupOption::ReloadLanguage() {
    UIManager& screens = UIManager::Instance();
    screens.ActiveUI(eUIType::LoadingData);
    Routine load = TableManager::Instance().LoadLangTable();
    co_await load;
    IsLoadLang = false;
    // The screens change their texts while the loading screen still covers them, so the player
    // does not see a mix of languages.
    screens.ChangeLanguage();
    screens.Deactive(eUIType::LoadingData);
}

void UIPopupOption::Fields(FieldList& fields) {
    UIScreen::Fields(fields);
    fields("LangDropdown", LangDropdown);
    fields("Sfx", Sfx);
    fields("Bgm", Bgm);
    fields("Frame", _frame);
    fields("IsInGame", IsInGame);
    fields("Version", _version);
    fields("Email", _email);
}
