#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/scenes/SceneType.h"
#include "framework/storage/StoredMap.h"
#include "player/record/RecordsFwd.h"
#include "tables/TableEnums.h"

class StoredFieldList;
struct EventData;

/// The player's whole stored state. `UserDataManager` owns the live one and holds the rules that change it.
///
/// After `LoadDatas` no list holds an empty entry, every record that has a row is bound to it, and only
/// `EventMission`, `ActivePopupPackage` and `MissionPassData` may be absent.
class UserDatas {
public:
    int SelectLeaderTID = 0;
    int SelectGunTID = 0;
    int SelectSubWeaponTID = 0;
    int GunLevel = 1;     // shared by all main guns
    int SubGunLevel = 1;  // shared by all sub-weapons
    float StageGold = 0;
    float BossGold = 0;
    std::string CouponKeys;  // the coupons and notices used, joined by commas
    RecordList<FirstGetClipData> FirstGetClips;
    std::vector<int> ClearTutorials;  // the first step of each finished chain
    int64_t LastLogoutTime = 0;       // ticks: the last save or daily reset while online
    RecordList<UserWeaponData> OwnWeapons;
    RecordList<UserGunData> OwnGuns;
    RecordList<PlayerUnitInfo> OwnUnits;
    RecordList<ClipData> OwnClipDatas;
    std::vector<int> OwnCostumes;  // DEFAULT costumes are owned without an entry
    RecordList<BuyProductData> BuyProducts;
    std::shared_ptr<BossStageInfoData> BossStageInfo;
    std::shared_ptr<StageInfoData> StageInfo;
    std::shared_ptr<::AttendData> AttendData;
    RecordList<MissionData> MissionDatas;  // today's unclaimed missions; the first is the current one
    std::shared_ptr<EventMissionData> EventMission;
    StoredMap<eCostType, float> OwnCost;          // in the order of the new-player defaults
    StoredMap<eSceneType, int64_t> GoldAdsDelay;  // ticks: when gold for an ad is offered again
    StoredMap<int, int> GachaCount_01;            // the pity counter of each gacha group
    std::shared_ptr<PopupPackageData> ActivePopupPackage;
    std::shared_ptr<PassData> MissionPassData;
    std::shared_ptr<BattlePlayData> StagePlayData;
    std::shared_ptr<BattlePlayData> BossPlayData;
    StoredMap<eSceneType, RecordList<CarBoxInfo>> PlayerSaveBox;
    std::shared_ptr<RandomData> RndData;
    std::shared_ptr<::PatrolData> PatrolData;

    UserDatas();

    /// Fills in a new player's record.
    void Default();
    /// Rebuilds what is not stored and runs the daily reset if it is due. What the stored text lacked gets its
    /// default, and entries whose rows do not exist are shelved. Call it on the manager's live record only.
    void LoadDatas();
    /// The record as it is written: with its shelved entries back in their lists.
    UserDatas ForStorage() const;
    void OnSave();

    /// Whether a day has begun since `LastLogoutTime`.
    bool IsDayResetDue() const;
    /// The daily reset; says whether it ran. Offline it never does, and unless `isPlay` only when the date has changed.
    bool DayReset(bool isPlay);
    void NewMission();
    /// Drops the purchase records whose limit period is over.
    void ResetBuyDatas();

    void UnlockMissionPass();
    void SetEventMission(const EventData& announced);

    /// Whether the key has been used.
    bool CanCouponKey(std::string_view key) const;
    void AddCouponKeys(std::string_view key);

    void StoredFields(StoredFieldList& fields);

private:
    /// Entries whose rows the tables lack. No rule sees them, but they stay stored for a version that has the rows.
    struct Shelf {
        RecordList<UserWeaponData> weapons;
        RecordList<UserGunData> guns;
        RecordList<PlayerUnitInfo> units;
        RecordList<ClipData> clips;
        RecordList<MissionData> missions;
        std::shared_ptr<EventMissionData> event;
        std::shared_ptr<PopupPackageData> popupPackage;
        std::shared_ptr<PassData> pass;
    };

    void AddMissingBalances();
    void AddMissingRecords();
    void AddStartingWeapons();
    // These two also fill a selection that is 0.
    void AddStartingSurvivors();
    void AddStartingGuns();
    void AddStageWeapons();
    void BindEntries();
    void LimitNumbers();
    void RepairEquipment();
    void RepairBoxes();
    void ReplaceExpiredPopupPackage();

    Shelf _shelf;
};
