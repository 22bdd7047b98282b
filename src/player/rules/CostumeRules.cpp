// Owning, buying and wearing costume pieces.

#include "platform/PreferenceStore.h"
#include "player/Lookup.h"
#include "player/UserDataManager.h"
#include "player/links/ScreenLink.h"
#include "player/record/Records.h"
#include "player/stats/StatRows.h"
#include "services/MyAnalytics.h"

namespace {

// Paid for a duplicate that has no crystal price to give back.
constexpr int DuplicateCostumeGear = 10;

std::string BadgeKey(int tid) {
    // The spelling is part of the stored preferences; another one would lose the marks already set
    // on a device.
    return fmt::format("New_COSTUM_{}", tid);
}

}  // namespace

bool UserDataManager::IsOwnCostume(const CostumTableData* row) const {
    // DEFAULT pieces count as owned without an entry in OwnCostumes, so IsOwnCostumeTID can say no
    // where this says yes.
    return row && (row->UnlockType == eUnlockType::DEFAULT || IsOwnCostumeTID(row->ID));
}

bool UserDataManager::IsOwnCostumeTID(int tid) const {
    return Contains(UserData->OwnCostumes, tid);
}

bool UserDataManager::IsEquipCostume(const CostumTableData* row) const {
    return IsOwnCostume(row) && std::ranges::any_of(OwnUnits(), [row](const auto& unit) {
               return unit->SelectPartHead == row->ID || unit->SelectPartBody == row->ID;
           });
}

int UserDataManager::GetOwnCostumeStatValue(eStatType type) const {
    int total = 0;
    for (const CostumTableData* row : AllRows<CostumTableData>()) {
        // Owning a piece is enough, wearing it is not needed. Owned rows worth 5 and 3 give 8, and
        // DEFAULT rows count as well.
        if (row->StatType_02 == type && IsOwnCostume(row)) total += row->StatValue_02;
    }
    return total;
}

void UserDataManager::RefreshEnergyBonus() {
    // The total replaces the old value, so repeated calls do not add up. It has to follow a change
    // to OwnCostumes to take that change in.
    PlayData()->AddPer = GetOwnCostumeStatValue(eStatType::ENEGY_RECOVER);
}

bool UserDataManager::IsNewCostum(int tid) const {
    return PreferenceStore::Get().GetInt(BadgeKey(tid)) > 0;
}

void UserDataManager::MarkCostumeNew(int tid) {
    PreferenceStore::Get().SetInt(BadgeKey(tid), 1);
}

void UserDataManager::DeleteNewCostum(int tid) {
    PreferenceStore::Get().DeleteKey(BadgeKey(tid));
}

bool UserDataManager::EquipCostume(int groupID, const CostumTableData* row) {
    return EquipCostume(GetUnitInfoByGroupID(groupID), row);
}

bool UserDataManager::EquipCostume(const std::shared_ptr<PlayerUnitInfo>& unit, const CostumTableData* row) {
    if (!unit || !IsOwnCostume(row)) return false;
    // Must come before the choice below, which would put every part other than HEAD on the body.
    if (row->SkinPart != eSkinPartType::HEAD && row->SkinPart != eSkinPartType::BODY) return false;

    int& worn = row->SkinPart == eSkinPartType::HEAD ? unit->SelectPartHead : unit->SelectPartBody;
    if (IsEquipCostume(row)) {
        const CostumTableData* piece = DefaultPiece(unit->Table->GroupID, row->SkinPart);
        // With no default piece to fall back on, the unit keeps what it wears and the call fails.
        if (!piece) return false;
        worn = piece->ID;
    } else {
        worn = row->ID;
        MyAnalytics::Log(fmt::format("MountCostume_{}", row->ID));
    }

    if (IsLeaderUnit(unit->TID)) {
        // The leader's gun gets the unit's ClipStats, so these must be rebuilt first.
        unit->RefreshClipStats(nullptr);
        if (unit->SelectGun) unit->SelectGun->SetStats(unit->ClipStats);
    } else {
        RefreshSeat(*unit);
    }
    return true;
}

bool UserDataManager::BuyCostume(const CostumTableData* row) {
    if (!row) return false;
    // Cash rounds down, so a balance of 99.6 does not buy a piece for 100.
    if (row->UnlockType != eUnlockType::CRYSTAL || Cash() < row->UnlockValue) {
        ScreenLink::ShowCostToast(eCostType::CRYSTAL);
        return false;
    }
    // AddCostume refunds the crystal price of a duplicate. Without this check a second purchase
    // would take the price and give it back, and mark the piece as new again.
    if (IsOwnCostumeTID(row->ID)) {
        Log::Error("The costume {} is owned already", row->ID);
        return false;
    }

    MarkCostumeNew(row->ID);
    AddCostume(row);
    AddCostValue(eCostType::CRYSTAL, -row->UnlockValue);
    // Comes after AddCostume, since the bonus is summed over the pieces owned at this moment.
    RefreshEnergyBonus();
    return true;
}

void UserDataManager::AddCostume(int tid, RewardList* rewards) {
    const auto* row = RowOf<CostumTableData>(tid);
    if (!row) return Log::Error("The costume {} is unknown", tid);
    AddCostume(row, rewards);
}

void UserDataManager::AddCostume(const CostumTableData* row, RewardList* rewards) {
    if (!row) return;
    // Stands in when the caller wants no list, so the branches below need no null check.
    RewardList unlisted;
    RewardList& list = rewards ? *rewards : unlisted;

    // A piece is listed once. A duplicate with a crystal price of 300 pays 300 crystals, and one
    // with another unlock type pays the fixed gear amount. The payment is credited here and merely
    // reported in the list.
    if (!IsOwnCostumeTID(row->ID)) {
        UserData->OwnCostumes.push_back(row->ID);
        AddRewardData(list, eRewardType::COSTUME, 1, row->ID);
    } else if (row->UnlockType == eUnlockType::CRYSTAL) {
        GrantCurrency(eCostType::CRYSTAL, row->UnlockValue, list);
    } else {
        GrantCurrency(eCostType::GEAR, DuplicateCostumeGear, list);
    }
}
