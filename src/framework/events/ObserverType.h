#pragma once

#include <memory>
#include <string>
#include <tuple>

enum class eCostType;
enum class eRedDotType;
class BattlePlayData;
class MissionData;
class PlayerCarInfo;

/// The events of the bus. `EventValues` gives the types of the values that each one carries.
enum class eObserverType {
    None,
    LoadAssetBundle,        // a table was indexed: (is the first, loads done, loads in all)
    Update_GOLD,            // (gold on hand in the lobby, gold earned in a battle)
    Update_COST,            // (currency, the amount that its counter shows)
    Update_SKILL,           // (weapon id, energy cost, true when the skill starts and false when it is over)
    Update_Energy,          // (came from regeneration, the battle's play data)
    Update_HUD_WeaponSlot,  // the weapons, clips or survivors on the car changed
    MoveToTrash,            // a box was dragged to the trash: (the car)
    Active_SKILL,           // (weapon id, is available)
    Update_Costume,
    Update_Clip,
    Update_GunLevel,
    Update_GunChange,
    Update_RedDot,         // (the kind to check again)
    Update_Mission,        // (false, the mission whose progress changed)
    StopGame,              // (true when the battle stops, false when it resumes)
    PopupPackage,          // the popup-package screen was closed
    RouletUpdate,          // the battle roulette was used: (false)
    Update_CloudLoadData,  // (the display name of the cloud saved game)
    ActiveEvent,           // the remote event changed
    Update_Patrol,
};

template <class... Values>
struct Carries {
    using Types = std::tuple<Values...>;
};

template <eObserverType Key>
struct EventValues : Carries<> {};

// clang-format off
template <> struct EventValues<eObserverType::LoadAssetBundle> : Carries<bool, int, int> {};
template <> struct EventValues<eObserverType::Update_GOLD> : Carries<int> {};
template <> struct EventValues<eObserverType::Update_COST> : Carries<eCostType, float> {};
template <> struct EventValues<eObserverType::Update_SKILL> : Carries<int, int, bool> {};
template <> struct EventValues<eObserverType::Update_Energy> : Carries<bool, std::shared_ptr<BattlePlayData>> {};
template <> struct EventValues<eObserverType::MoveToTrash> : Carries<std::shared_ptr<PlayerCarInfo>> {};
template <> struct EventValues<eObserverType::Active_SKILL> : Carries<int, bool> {};
template <> struct EventValues<eObserverType::Update_RedDot> : Carries<eRedDotType> {};
template <> struct EventValues<eObserverType::Update_Mission> : Carries<bool, std::shared_ptr<MissionData>> {};
template <> struct EventValues<eObserverType::StopGame> : Carries<bool> {};
template <> struct EventValues<eObserverType::RouletUpdate> : Carries<bool> {};
template <> struct EventValues<eObserverType::Update_CloudLoadData> : Carries<std::string> {};
// clang-format on
