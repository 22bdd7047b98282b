#include "player/links/ScreenLink.h"

#include "engine/base/Enum.h"
#include "framework/options/OptionValues.h"
#include "framework/sound/GameSoundManager.h"
#include "tables/rows/ClipTables.h"
#include "tables/rows/GuideTables.h"
#include "tables/rows/ShopTables.h"

namespace ScreenLink {

void ShowToast(std::string_view key) {
    Log::Debug("Toast {}", key);
}

void ShowCostToast(eCostType type) {
    Log::Debug("Toast short of {}", EnumName(type));
}

void RecheckRedDot(RedDot kind) {
    Log::Debug("Red dot {}", EnumName(kind));
}

void PlayLevelupSound() {
    if (GameSoundManager::IsLoad()) GameSoundManager::Instance().Play2D("ui_levelup");
}

void RestoreMusicVolume() {
    if (GameSoundManager::IsLoad()) GameSoundManager::Instance().SetBGMVolume(OptionValues::BGM());
}

void Open(Popup popup) {
    Log::Debug("Open {}", EnumName(popup));
}

void CloseEventPopup() {}

void OpenReward(eResultType resultType, const RewardList& items) {
    Log::Debug("Open Reward {} of {} entries", EnumName(resultType), items.size());
}

void OpenGachaReward(const RewardList& items, const GachaTableData& gacha) {
    Log::Debug("Open GachaReward {} of {} entries", gacha.ID, items.size());
}

void OpenUnlockContents(std::string_view newContents) {
    Log::Debug("Open UnlockContents {}", newContents);
}

void OpenQuickPackage(const PackageTableData& package) {
    Log::Debug("Open QuickPackage {}", package.ID);
}

void RefreshLobby() {}

bool IsPopupOnTop() {
    return false;
}

bool IsMainScreenOnTop() {
    return false;
}

void FlyCrystal(Vec2, Vec2, float) {}

void LandFlyingCurrency() {}

void PreloadTutorial() {}

bool IsTutorialLoading() {
    return false;
}

bool IsTutorialShown() {
    return false;
}

Node* FindControl(std::string_view) {
    return nullptr;
}

bool IsControlReady(std::string_view) {
    return false;
}

void ShowTutorialStep(const TutorialTableData& step, Node&) {
    Log::Debug("Open Tutorial {}", step.ID);
}

void HideTutorial() {}

}  // namespace ScreenLink
