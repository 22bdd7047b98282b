/*
 * Maps screen types to the canvas layer they stand on and the template they are made from. The
 * rows are compile-time constants and the lookup hands out pointers into them, so a caller neither
 * owns nor frees an entry. A path does double duty: it names the template, and its first folder
 * decides what `IsCommon` answers. A type without a row yields null, which callers must expect.
 */
#include "ui/ScreenTable.h"

#include <algorithm>

namespace {

// The order of the rows does not matter as long as no type has two, for the search stops at the
// first match. Moving a template into or out of `Commons/` also changes when it is loaded.
// `SystemPopup` rows share a canvas with `System` rows, but only the `System` layer is spared when
// the scene changes.
constexpr ScreenEntry Screens[] = {
    {eUIType::HUD, eCanvasType::HUD, "InGames/UI_HUD"},
    {eUIType::Lobby, eCanvasType::Main, "Commons/UI_Main"},
    {eUIType::Battle, eCanvasType::Main, "Commons/UI_Battle"},
    {eUIType::Fail, eCanvasType::Popup, "InGames/Popup_Result"},
    {eUIType::Loading, eCanvasType::System, "Commons/Loading"},
    {eUIType::LoadingNext, eCanvasType::System, "Commons/LoadingNext"},
    {eUIType::LoadingData, eCanvasType::System, "Commons/LoadData"},
    {eUIType::Option, eCanvasType::Popup, "Commons/Popup_Option"},
    {eUIType::PopupWeaponAbility, eCanvasType::Popup, "InGames/Popup_Weapon"},
    {eUIType::Enhance, eCanvasType::Popup, "InGames/Popup_Enhance"},
    {eUIType::Reward, eCanvasType::Popup, "InGames/Popup_Reward"},
    {eUIType::Notice, eCanvasType::SystemPopup, "Commons/Popup_Notice"},
    {eUIType::PopupSurvivorInfo, eCanvasType::Main, "InGames/Survivor_info"},
    {eUIType::Costume, eCanvasType::Popup, "InGames/Popup_Costum"},
    {eUIType::Gun, eCanvasType::Popup, "InGames/Popup_Gun"},
    {eUIType::Clip, eCanvasType::Popup, "InGames/Popup_Clip"},
    {eUIType::EngraftClip, eCanvasType::Popup, "InGames/Popup_Clip_Engraft"},
    {eUIType::EngraftClipResult, eCanvasType::Popup, "InGames/Popup_Reward_Engraft"},
    {eUIType::SurvivorLvupResult, eCanvasType::Popup, "InGames/Popup_Survivor_Up"},
    {eUIType::SurvivorDetail, eCanvasType::Popup, "InGames/Popup_Clip_Info"},
    {eUIType::SelectSurvivor, eCanvasType::Popup, "InGames/Popup_Survivor_Sellect"},
    {eUIType::Victory, eCanvasType::Popup, "InGames/Popup_Victory"},
    {eUIType::SystemMessage, eCanvasType::System, "Commons/SystemMessage"},
    {eUIType::Title, eCanvasType::Main, "Commons/Title"},
    {eUIType::ClipCollection, eCanvasType::Popup, "InGames/Popup_ClipCollection"},
    {eUIType::Attend, eCanvasType::Popup, "InGames/Popup_Attend"},
    {eUIType::GachaBox, eCanvasType::Popup, "InGames/Popup_GachaBox"},
    {eUIType::PopupPackage, eCanvasType::Popup, "InGames/Popup_Package"},
    {eUIType::PopupPass, eCanvasType::Popup, "InGames/Popup_Pass"},
    {eUIType::ADS, eCanvasType::Popup, "Commons/Popup_Ads"},
    {eUIType::Roulette, eCanvasType::Popup, "InGames/Popup_Roulette"},
    {eUIType::Tutorial, eCanvasType::SystemPopup, "InGames/Popup_Tutorial"},
    {eUIType::UnlockContents, eCanvasType::Popup, "InGames/Popup_Unlock"},
    {eUIType::QuickPackage, eCanvasType::Popup, "InGames/Popup_QuickPackage"},
    {eUIType::ItemInfo, eCanvasType::Popup, "InGames/Popup_Info"},
    {eUIType::CTU, eCanvasType::Popup, "InGames/Popup_CTU"},
    {eUIType::Data, eCanvasType::Popup, "ETC/Popup_Data"},
    {eUIType::Intro, eCanvasType::Main, "ETC/Intro/Intro"},
    {eUIType::Review, eCanvasType::Popup, "ETC/Popup_Review"},
    {eUIType::GachaReward, eCanvasType::Popup, "InGames/Popup_GachaReward"},
    {eUIType::Event, eCanvasType::Popup, "InGames/Popup_Event_03"},
    {eUIType::Patrol, eCanvasType::Popup, "InGames/Popup_Patrol"},
    {eUIType::Coupon, eCanvasType::Popup, "ETC/Popup_Coupon"},
    {eUIType::Notification, eCanvasType::Popup, "InGames/Popup_Notification"},
    {eUIType::Welcome, eCanvasType::Popup, "ETC/Popup_Welcome"},
};

}  // namespace

// For `Notice` this finds the `SystemPopup` layer and "Commons/Popup_Notice", so `IsCommon` is
// true. For `Roulette` the path is "InGames/Popup_Roulette", so `IsCommon` is false.
const ScreenEntry* ScreenEntry::Find(eUIType type) {
    const auto entry = std::ranges::find(Screens, type, &ScreenEntry::type);
    // The iterator of a plain array is a pointer, so a match can be returned as it is and stays
    // valid for the whole run. The end position is no row, hence the null.
    return entry != std::end(Screens) ? entry : nullptr;
}
