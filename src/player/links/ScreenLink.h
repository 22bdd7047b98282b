#pragma once

#include <string_view>

#include "engine/base/Math.h"
#include "player/record/RewardData.h"

class Node;
struct GachaTableData;
struct PackageTableData;
struct TutorialTableData;

/// All that the player's rules ask of the screens and the sound. Without a screen manager nothing is shown and no
/// screen is open, so the rules run the same with no window. What they ask for goes to the diagnostic log either way.
namespace ScreenLink {

/// The popups that the rules open without data. Each is named as its screen type.
BOOST_DEFINE_ENUM_CLASS(Popup, Review, PopupPackage, Attend, Patrol, Event, Notification)

/// The red dots that the rules can change. Each is named as its red-dot type.
BOOST_DEFINE_ENUM_CLASS(RedDot, SHOP, CLIP_COLLECTION, ATTEND, PASS, EVENT, PATROL, NOTIFICATION)

void ShowToast(std::string_view key);
/// Says that the player is short of a currency.
void ShowCostToast(eCostType type);
void RecheckRedDot(RedDot kind);
void PlayLevelupSound();
void RestoreMusicVolume();

void Open(Popup popup);
void CloseEventPopup();
void OpenReward(eResultType resultType, const RewardList& items);
/// Replaces the gacha's box popup by its result.
void OpenGachaReward(const RewardList& items, const GachaTableData& gacha);
void OpenUnlockContents(std::string_view newContents);
void OpenQuickPackage(const PackageTableData& package);
void RefreshLobby();

bool IsPopupOnTop();
bool IsMainScreenOnTop();

/// Flies one crystal between two screen points. On landing it calls `UserDataManager::EndUI_AddCostValue`.
void FlyCrystal(Vec2 start, Vec2 end, float value);
void LandFlyingCurrency();

void PreloadTutorial();
bool IsTutorialLoading();
bool IsTutorialShown();
/// The control at a path that starts with a canvas and a screen, if there is one.
Node* FindControl(std::string_view path);
/// Whether that control is active and its screen is up and at rest.
bool IsControlReady(std::string_view path);
/// Points at `target`: a control or an object of the scene, as the step says.
void ShowTutorialStep(const TutorialTableData& step, Node& target);
void HideTutorial();

}  // namespace ScreenLink
