/*
 * Lets the player set two notification switches and open the policy pages. RefreshUI reads the
 * switches from the push controller, clicks change only what is on screen, and OK writes both
 * values back before it closes the popup.
 */
#include "screens/system/UIPopupCTU.h"

#include "engine/assets/Settings.h"
#include "engine/host/Host.h"
#include "engine/scene/Fields.h"
#include "player/UserDataManager.h"
#include "services/LocalPushController.h"
#include "ui/widgets/Activate.h"

namespace {

const RegisterComponent<UIPopupCTU> UIPopupCTUType("UIPopupCTU");

/// `page` is "privacy" or "terms". The device's language decides, not the one chosen in the options.
std::string AddressOf(std::string_view page) {
    const bool isKorean = Host::Get().Culture().starts_with("ko");
    // For "privacy", a Korean device reads the setting "privacy_url_ko" and any other
    // "privacy_url_en".
    return Settings::Get().Text(fmt::format("{}_url_{}", page, isKorean ? "ko" : "en"));
}

}  // namespace

void UIPopupCTU::RefreshUI(const OpenData& data) {
    UIScreen::RefreshUI(data);
    const LocalPushController& reminders = *UserDataManager::Instance().LocalPushCtr;
    _isPushAllow->SetValue(reminders.IsAllowed());
    _isPushAllowNight->SetValue(reminders.IsAllowNight());
    // The node's name doubles as the page in the settings key, so renaming a link changes which
    // address it looks for.
    for (Node* link : _links) link->SetActive(!AddressOf(link->Name()).empty());
}

void UIPopupCTU::OnClick(std::string_view key) {
    if (key == "LOCAL_PUSH") {
        _isPushAllow->SetValue(!_isPushAllow->Value());
        // Night notifications depend on the general consent. Turning that off clears them, and
        // turning it on again does not bring them back.
        if (!_isPushAllow->Value()) _isPushAllowNight->SetValue(false);
    } else if (key == "LOCAL_PUSH_NIGHT") {
        if (_isPushAllow->Value()) _isPushAllowNight->SetValue(!_isPushAllowNight->Value());
    } else if (key == "OK") {
        LocalPushController& reminders = *UserDataManager::Instance().LocalPushCtr;
        reminders.SetIsAllowed(_isPushAllow->Value());
        reminders.SetIsAllowNight(_isPushAllowNight->Value());
        DeactiveUI(true);
    } else if (key == "privacy" || key == "terms") {
        Host::Get().OpenLink(AddressOf(key));
    } else {
        UIScreen::OnClick(key);
    }
}

void UIPopupCTU::Fields(FieldList& fields) {
    UIScreen::Fields(fields);
    fields("IsPushAllow", _isPushAllow);
    fields("IsPushAllowNight", _isPushAllowNight);
    fields("Links", _links);
}
