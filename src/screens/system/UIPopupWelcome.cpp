/*
 * Stops the battle while the popup is shown; PreDeactive has to run for the battle to go on.
 */
#include "screens/system/UIPopupWelcome.h"

#include "battle/flow/PlayManager.h"
#include "engine/scene/Fields.h"

namespace {

const RegisterComponent<UIPopupWelcome> UIPopupWelcomeType("UIPopupWelcome");

}  // namespace

void UIPopupWelcome::RefreshUI(const OpenData& data) {
    UIScreen::RefreshUI(data);
    PlayManager::Instance().OnStopGame(true);
}

void UIPopupWelcome::PreDeactive() {
    UIScreen::PreDeactive();
    PlayManager::Instance().OnStopGame(false);
}
