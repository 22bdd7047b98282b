#pragma once

#include "engine/base/Enum.h"

// clang-format off
/// The screens. ScreenTable.cpp gives each its canvas layer and its template.
BOOST_DEFINE_ENUM_CLASS(eUIType,
    None, HUD, Lobby, Battle, Fail, Loading, LoadingNext, LoadingData, Option, PopupWeaponAbility,
    Enhance, Reward, Notice, PopupSurvivorInfo, Costume, Gun, Clip, EngraftClip, EngraftClipResult, SurvivorLvupResult,
    SurvivorDetail, SelectSurvivor, Victory, SystemMessage, Title, ClipCollection, Attend, GachaBox, PopupPackage,
    PopupPass, ADS, Roulette, Tutorial, UnlockContents, QuickPackage, ItemInfo, CTU, Data, Intro, Review,
    GachaReward, Event, Patrol, Coupon, Notification, Welcome, Max)
// clang-format on

/// The layers that screens stand on. Popups pile up; on any other layer a screen hides those opened before it.
/// The screens of `System` outlive scene changes.
BOOST_DEFINE_ENUM_CLASS(eCanvasType, None, Main, Page, Popup, SystemPopup, System, HUD)

/// The currencies that fly to a counter.
BOOST_DEFINE_ENUM_CLASS(eActionCostType, NONE, GOLD, CRYSTAL, ENERGY)
