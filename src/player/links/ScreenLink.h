#pragma once

#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "player/record/RewardData.h"

enum class eRedDotType;
enum class eUIType;
class Node;
struct GachaTableData;
struct PackageTableData;
struct TutorialTableData;

/// All that the player's rules ask of the screens and the sound. Without the screens' root nothing is shown and no
/// screen is open, so the rules run the same with no window. Toasts and openings go to the diagnostic log either way.
namespace ScreenLink {

void ShowToast(std::string_view key);
/// Says that the player is short of a currency.
void ShowCostToast(eCostType type);
void RecheckRedDot(eRedDotType type);
void PlayLevelupSound();
void RestoreMusicVolume();

void Open(eUIType type);
void Close(eUIType type);
void OpenReward(eResultType resultType, const RewardList& items);
void OpenGachaReward(const RewardList& items, const GachaTableData& gacha);
void OpenUnlockContents(const std::string& newContents);
void OpenQuickPackage(const PackageTableData& package);
void RefreshLobby();

bool IsPopupOnTop();
bool IsMainScreenOnTop();

/// Flies one crystal between two screen points. On landing it calls `UserDataManager::EndUI_AddCostValue`.
void FlyCrystal(Vec2 start, Vec2 end, float value);
void LandFlyingCurrency();

void PreloadTutorial();
bool IsTutorialShown();
/// The control at a path that starts with a canvas and a screen, if there is one.
Node* FindControl(std::string_view path);
/// Whether that control is active and its screen is up and at rest.
bool IsControlReady(std::string_view path);
/// Points at `target`: a control or an object of the scene, as the step says.
void ShowTutorialStep(const TutorialTableData& step, Node& target);

}  // namespace ScreenLink
