/*
 * Chooses the next chore between battles by going down a fixed list: free claims, weapon enchants,
 * crew levels, clips, then guns. Next returns at the first one that is due and untried, as taps
 * that begin in the lobby. IsUntried marks its errand as tried by asking, so it stands last in
 * each condition: asked earlier, it would use up errands that are not due yet.
 */
#include "drive/Errands.h"

#include <fmt/format.h>

#include "drive/NodePath.h"
#include "drive/Screens.h"
#include "framework/utility/Utility.h"
#include "player/UserDataManager.h"
#include "player/stats/PlayerUnitInfo.h"
#include "player/stats/UserGunData.h"
#include "ui/UIMono.h"
#include "ui/widgets/ContentGates.h"

namespace {

constexpr size_t PlainAttendDays = 6;  // the rows after these share the week's last cell

bool IsUnlocked(eContentType content) {
    return Utility::Unlock(FindUnlockRow(content));
}

bool LobbyShows(std::string_view path) {
    // The lobby must be open, since its screen is used without a test for null.
    const Node* node = FindNode(OpenScreen(eUIType::Lobby)->GetNode(), path);
    return node && node->IsActiveInScene();
}

/// The cell of a day that can be claimed, or nothing.
std::string DueAttendCell() {
    const UserDataManager& user = UserDataManager::Instance();
    const std::vector<const AttendTableData*> week = user.CurWeekAttendTables();
    for (size_t i = 0; i < week.size(); ++i) {
        // Indices 0 to 5 give "Days_Day_0" to "Days_Day_5"; from 6 on it is "LastDay".
        if (user.IsCanAttend(week[i])) return i < PlainAttendDays ? fmt::format("Days_Day_{}", i) : "LastDay";
    }
    return {};
}

}  // namespace

Route Errands::Next() {
    using enum eUIType;
    const UserDataManager& user = UserDataManager::Instance();

    if (LobbyShows("Mission/Complete") && IsUntried("mission")) return {{Lobby, "Mission/Claim"}};
    // The cell's name is the errand's name, so a claim on one day does not block another.
    if (const std::string day = LobbyShows("Attend") ? DueAttendCell() : ""; !day.empty() && IsUntried(day)) {
        return {{Lobby, "Attend"}, {Attend, day}};
    }
    if (LobbyShows("Patrol/Dot") && IsUntried("patrol")) return {{Lobby, "Patrol"}, {Patrol, "GET"}};
    if (LobbyShows("Pass/Dot") && IsUntried("pass")) return {{Lobby, "Pass"}, {PopupPass, "ClaimAll"}};

    // The weapons have the first claim on gear.
    if (IsUnlocked(eContentType::WEAPONS) && user.IsCanWeaponEnchant() && IsUntried("enchant")) {
        return {{Lobby, "TabWeapon"}, {Lobby, "AllEnchant"}};
    }

    if (!IsUnlocked(eContentType::SURVIVOR)) return {};
    if (user.IsCanUnitLvupByOne() && IsUntried("crew")) return {{Lobby, "TabSurvivor"}, {Lobby, "AutoLvup"}};
    const bool canWearClip = user.IsEmptyClipSlot(user.GetLeaderUnitInfo()->Table->GroupID);
    if (canWearClip && !user.OwnClipDatas().empty() && IsUntried("clips")) {
        return {{Lobby, "TabSurvivor"}, {Lobby, "Cells_Card_0"}, {PopupSurvivorInfo, "AutoEquip"}};
    }

    // The gun of lower level goes first, and the main gun on a tie: levels 5 and 5 pick the main
    // gun, 6 and 5 the sub gun.
    const bool isMain = user.GunLevel() <= user.SubGunLevel();
    const auto gun = isMain ? user.GetEquipGunData() : user.GetEquipSubWeaponData();
    const std::string slot = isMain ? "MainGun" : "SubGun";
    // The level is part of the name, so "MainGun 5" and "MainGun 6" are separate errands and a gun
    // can rise several levels in one break. A refused level-up keeps its name and is not tried
    // again.
    if (gun && gun->NeedGear() <= user.Gear() && IsUntried(fmt::format("{} {}", slot, gun->Level()))) {
        return {{Lobby, "TabSurvivor"}, {Lobby, slot}, {Gun, "Levelup"}};
    }
    return {};
}
