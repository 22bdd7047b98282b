/*
 * Passes the rules' requests on to the screen, sound and event managers. Requests for the screens
 * go through Screens, and when it gives null they are dropped or answered with false or null. The
 * functions that open a screen pack their arguments into that screen's data type and hand it to
 * OpenWith, which sends it on.
 */
#include "player/links/ScreenLink.h"

#include "framework/events/ObserverManager.h"
#include "framework/options/OptionValues.h"
#include "framework/sound/GameSoundManager.h"
#include "screens/RewardOpenData.h"
#include "tables/rows/ClipTables.h"
#include "tables/rows/GuideTables.h"
#include "tables/rows/ShopTables.h"
#include "ui/UICanvasData.h"
#include "ui/UIManager.h"
#include "ui/overlays/UITutorial.h"

namespace ScreenLink {
namespace {

/// Null while there is nothing to show a screen on.
UIManager* Screens() {
    // Both tests are needed, because callers use the manager at once and FindControl goes on to
    // dereference its CanvasData.
    return UIManager::IsLoad() && UIManager::Instance().CanvasData ? &UIManager::Instance() : nullptr;
}

void OpenWith(eUIType type, OpenData data, std::string_view subject) {
    // Logged before the test for screens, so the log also holds the openings that nobody could
    // see.
    Log::Debug("Open {} {}", EnumName(type), subject);
    if (UIManager* screens = Screens()) screens->ActiveUI(type, std::move(data));
}

// False when no screen is current, so IsPopupOnTop and IsMainScreenOnTop can both be false at the
// same time.
bool IsOnTop(eCanvasType layer) {
    const UIMono* top = Screens() ? Screens()->GetCurUI() : nullptr;
    return top && top->CanvasType() == layer;
}

}  // namespace

void ShowToast(std::string_view key) {
    Log::Debug("Toast {}", key);
    if (UIManager* screens = Screens()) screens->ShowSystemMessageByKey(key);
}

void ShowCostToast(eCostType type) {
    Log::Debug("Toast short of {}", EnumName(type));
    if (UIManager* screens = Screens()) screens->ShowSystemMessageByCost(type);
}

void RecheckRedDot(eRedDotType type) {
    // Sent whether or not there are screens, since the event goes to observers and not to the
    // screen manager.
    ObserverManager::Instance().OnEvent<eObserverType::Update_RedDot>(type);
}

void PlayLevelupSound() {
    // Tied to the screens, so levelling up makes no sound when there is nothing to show.
    if (Screens()) GameSoundManager::Instance().Play2D("ui_levelup");
}

void RestoreMusicVolume() {
    // Depends on the sound manager alone, so the volume returns to the player's option even
    // without screens.
    if (GameSoundManager::IsLoad()) GameSoundManager::Instance().SetBGMVolume(OptionValues::BGM());
}

void Open(eUIType type) {
    OpenWith(type, {}, {});
}

void Close(eUIType type) {
    if (UIManager* screens = Screens()) screens->Deactive(type);
}

void OpenReward(eResultType resultType, const RewardList& items) {
    OpenWith(eUIType::Reward, Reward::Data{.ResultType = resultType, .Items = items}, EnumName(resultType));
}

void OpenGachaReward(const RewardList& items, const GachaTableData& gacha) {
    // The data carries the address of the gacha row, so the row must stay alive for as long as the
    // screen uses it. The package and tutorial rows are passed in the same way.
    OpenWith(eUIType::GachaReward, Gacha::Data{.Items = items, .GachaTable = &gacha}, std::to_string(gacha.ID));
}

void OpenUnlockContents(const std::string& newContents) {
    OpenWith(eUIType::UnlockContents, Unlock::UIData{.NewContents = newContents}, newContents);
}

void OpenQuickPackage(const PackageTableData& package) {
    OpenWith(eUIType::QuickPackage, QuickPackage::UIData{.Table = &package}, std::to_string(package.ID));
}

void RefreshLobby() {
    // The test for an active lobby comes first, so Get is called only for a lobby that is showing.
    if (Screens() && Screens()->IsActivate(eUIType::Lobby)) Screens()->Get(eUIType::Lobby)->RefreshUI({});
}

bool IsPopupOnTop() {
    return IsOnTop(eCanvasType::Popup);
}

bool IsMainScreenOnTop() {
    return IsOnTop(eCanvasType::Main);
}

void FlyCrystal(Vec2 start, Vec2 end, float value) {
    if (UIManager* screens = Screens()) screens->OnRunParticleImage(eActionCostType::CRYSTAL, start, end, value);
}

void LandFlyingCurrency() {
    if (UIManager* screens = Screens()) screens->OnStopAllParticleImages();
}

void PreloadTutorial() {
    if (UIManager* screens = Screens()) screens->Preload(eUIType::Tutorial);
}

bool IsTutorialShown() {
    return Screens() && Screens()->IsActivate(eUIType::Tutorial);
}

Node* FindControl(std::string_view path) {
    return Screens() ? Screens()->CanvasData->GetNode().Find(path) : nullptr;
}

bool IsControlReady(std::string_view path) {
    const Node* control = FindControl(path);
    if (!control || !control->IsActiveInScene()) return false;
    // The nearest screen above the control decides the rest. A control outside any screen is never
    // ready, and one on a screen that is still animating has to wait.
    const UIMono* screen = control->GetAbove<UIMono>();
    return screen && screen->IsActive() && !screen->IsPlayingAnim();
}

void ShowTutorialStep(const TutorialTableData& step, Node& target) {
    // The conditional yields the member itself, not a copy, so the assignment lands in `data`. A
    // step aimed at the interface fills Rect and any other fills WorldObject; the one not chosen
    // keeps its default.
    UITutorial::UIData data{.Data = &step};
    (step.IsTargetUI() ? data.Rect : data.WorldObject) = target;
    OpenWith(eUIType::Tutorial, data, std::to_string(step.ID));
}

}  // namespace ScreenLink
