#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/time/Routine.h"
#include "framework/core/Manager.h"
#include "player/clock/DateTime.h"
#include "player/record/RecordsFwd.h"
#include "player/record/RewardData.h"
#include "player/record/UnitLvupData.h"

enum class eShopType;
class AdsController;
class EventMissionController;
class LocalPushController;
class NotificationController;
class PatrolController;
class RandomController;
class SocialController;
struct AttendTableData;
struct CostumTableData;
struct CurrencyTableData;
struct GachaTableData;
struct GunTableData;
struct OfferwallReward;
struct PassItemTableData;
struct PopupPackageTableData;
struct ProductItemTableData;
struct SurvivorTableData;
struct WeaponTableData;

/// Owns the player's record and every rule that changes it. Each group below has a source file in player/rules/.
///
/// A rule tests its price before it pays, and refuses by returning false or nothing, with a toast where the player
/// should know why. No rule saves: the record is written only by `OnSave` and `GetSaveDatas`.
class UserDataManager final : public DataManager<UserDataManager> {
public:
    static constexpr int EngraftCount = 5;  // clips merged into one of the next grade

    bool IsNewUser = false;               // the record was made at this load; the battle clears it
    std::shared_ptr<UserDatas> UserData;  // empty until LoadUserData; a cloud load replaces it
    std::shared_ptr<AdsController> AdsCtr;
    std::shared_ptr<SocialController> Social;
    std::shared_ptr<RandomController> RndCtr;
    std::shared_ptr<LocalPushController> LocalPushCtr;
    std::shared_ptr<EventMissionController> EventMissionCtr;
    std::shared_ptr<PatrolController> PatrolCtr;
    std::shared_ptr<NotificationController> NotifiCtr;
    std::map<eCostType, float> DummyOwnCost;  // booked already, but still flying to its counter

    // Loading, saving and the change of day.

    void Init() override;
    void Delete() override;
    /// Once a run: reads the record and starts watching for the change of day.
    void LoadUserData();
    /// Replaces the record by the stored one. In a battle scene, request a scene change in the same frame.
    void ReloadUserData();
    /// A new player who owns every survivor. The stored record is not read.
    void LoadUserTestData();
    /// `addGold` is gold on its way to the counter: only the stored copy gets it.
    void OnSave(bool isQuit, float addGold);
    /// The same without the quit's analytics, and only when the record differs from what was stored last. True when
    /// it saved.
    bool SaveChanges(float addGold);
    /// Saves, and returns the stored text for the cloud.
    std::string GetSaveDatas();
    void OnPause(bool isPause);
    void UpdateRemoteConfigData();

    bool IsGDPR() const;
    void SetIsGDPR(bool hasConsent);
    std::vector<int>& ClearTutorials() const;
    const std::shared_ptr<StageInfoData>& StageInfo() const;
    const std::shared_ptr<BossStageInfoData>& BossStageInfo() const;
    int CurStageTID() const;
    /// The stored boxes of the current battle mode: the record's own list. Holding it keeps the record alive.
    std::shared_ptr<RecordList<CarBoxInfo>> CarBoxes() const;
    /// The progress of the current battle mode.
    const std::shared_ptr<BattlePlayData>& PlayData() const;

    // Currencies and rewards.

    int Gear() const;
    int Cash() const;
    int AdSkipCount() const;
    int BossKeyFreeCount() const;
    int BossKeyCashCount() const;
    int BossKeyTotalCount() const;
    /// What its counter shows: the balance without what is still flying to the counter.
    float ShownBalance(eCostType type) const;
    bool IsCanBossKeyADS() const;

    /// Books a gain or, with a negative amount, a payment, which may arm a popup package. There is no lower bound.
    void AddCostValue(eCostType type, float amount, bool isRefreshUI = true);
    /// Books crystals at once, and lets the counter catch up as `count` particles fly between two screen points.
    void StartUI_AddGetCostValue(eCostType type, Vec2 start, Vec2 end, float amount, int count);
    /// One of those particles has landed.
    void EndUI_AddCostValue(eCostType type, float amount);
    /// Pays, or tells the player that the balance is short.
    bool TryPay(eCostType type, int price);
    /// Books a gain and lists it.
    void GrantCurrency(eCostType type, int amount, RewardList& rewards);
    void OnBossKeyADS();

    /// Adds to the list's first entry of that kind, or appends one. An id or a grade of 0 matches any.
    static void AddRewardData(RewardList& rewards, eRewardType type, int amount, int tid = 0, int grade = 0);
    /// Grants the list's currencies, guns, survivors and costumes. Weapons and clips are granted when they are drawn.
    void AddRewardItems(const RewardList& rewards, bool isRefreshUI);
    /// Grants gear in place of `count` cards that nothing can take.
    void ChangeToGear(int count, RewardList& rewards);

    // The end of a battle.

    /// Grants what the won stage or boss fight yields, and moves on to the next.
    RewardList ClearStage();
    /// A boss fight was lost. The next attempt starts with this much damage dealt.
    void OnEndBoss(float damageDealt);

    // Daily missions, the mission pass and attendance.

    std::shared_ptr<MissionData> CurMissionData() const;
    void UpdateMission(eMissionType type, float value);
    /// Claims the current mission. Its crystals fly between the two screen points.
    bool OnCompleteMission(Vec2 start, Vec2 end);

    const std::shared_ptr<PassData>& MissionPassData() const;
    int MissionPassLevel() const;
    /// The premium track is open to everyone.
    bool IsBuyPass() const { return true; }
    bool IsGetPassItem(const PassItemTableData* item) const;
    bool OnGetPassReward(const PassItemTableData* item);
    bool OnAllGetPassReward();

    /// The day within the current week, from 1.
    int AttendDays() const;
    /// The days of the weeks before it.
    int MinAddendDays() const;
    std::vector<const AttendTableData*> CurWeekAttendTables() const;
    bool IsCompleteAttend(const AttendTableData* row) const;
    bool IsCanAttend(const AttendTableData* row) const;
    bool IsCanAdsAttend(const AttendTableData* row) const;
    void OnAttendADS();
    std::optional<RewardList> OnRewardAttend(const AttendTableData* row);
    /// Claims every row of the week's last day.
    std::optional<RewardList> OnRewardAttendLastDay();

    // The lobby.

    /// Starts or ends the player's event record, as the announcement asks.
    void SetEvents();
    /// Opens the next popup that is due, or else starts the lobby's tutorials. Does nothing outside an idle lobby.
    void OpenPopups();
    /// The popup alone, whatever is on screen. Says whether one was due.
    bool OpenNextPopup();

    // Box weapons and guns.

    const RecordList<UserWeaponData>& OwnWeapons() const;
    std::shared_ptr<UserWeaponData> GetUserWeaponData(int tid) const;
    std::shared_ptr<UserWeaponData> GetUserWeaponData(const WeaponTableData* row) const;
    bool IsOwnWeapons(int tid) const;
    bool IsOwnWeaponMaxEnchant(int tid) const;
    bool IsCanWeaponEnchant() const;
    /// Returns the enchanted weapon.
    std::shared_ptr<UserWeaponData> OnEnchantWeapon(int tid);
    void OnAllEnchantWeapons();
    /// Grants `count` cards, each of a random candidate. Returns how many found no taker.
    int AddWeapon(int count, std::span<const WeaponTableData* const> candidates, RewardList& rewards);

    const RecordList<UserGunData>& OwnGuns() const;
    std::shared_ptr<UserGunData> GetOwnGunData(int tid) const;
    std::shared_ptr<UserGunData> GetEquipGunData() const;
    std::shared_ptr<UserGunData> GetEquipSubWeaponData() const;
    bool IsOwnGun(int tid) const;
    bool IsEquipGuns(int tid) const;
    int GunLevel() const;
    int SubGunLevel() const;
    /// Raises the level of the gun's slot.
    bool GunLevelup(int tid);
    bool EquipGun(const GunTableData* row);

    // Survivors.

    const RecordList<PlayerUnitInfo>& OwnUnits() const;
    int OwnUnitCount() const;
    std::shared_ptr<PlayerUnitInfo> GetUnitInfo(int tid) const;
    std::shared_ptr<PlayerUnitInfo> GetUnitInfoByGroupID(int groupID) const;
    std::shared_ptr<PlayerUnitInfo> GetLeaderUnitInfo() const;
    bool IsLeaderUnit(int tid) const;
    void ChangeLeader(int tid);
    bool IsSurvivorMaxLevel(int tid) const;
    bool IsCanUnitLvup(const std::shared_ptr<PlayerUnitInfo>& unit) const;
    bool IsCanUnitLvupByOne() const;
    /// Takes as many levels as the survivor's cards pay for.
    bool UnitLevelup(int groupID, UnitLvupData& before);
    std::vector<UnitLvupData> AllUnitLevelup();
    /// Grants cards. The first card of a survivor who is not owned yet is the survivor.
    void AddSurvivorUnit(int tid, int count);
    /// Lists one card without granting it.
    static void AddSurvivorByItems(const SurvivorTableData* row, RewardList& rewards);

    bool IsLock(eUnlockType type, int value) const;
    /// Empty for a kind of lock that has no text.
    std::string GetLockText(eUnlockType type, int value) const;

    // Costumes.

    bool IsOwnCostume(const CostumTableData* row) const;
    /// Bought or won: false for a DEFAULT costume.
    bool IsOwnCostumeTID(int tid) const;
    bool IsEquipCostume(const CostumTableData* row) const;
    /// Per myriad: the team bonus of all owned costumes.
    int GetOwnCostumeStatValue(eStatType type) const;
    bool IsNewCostum(int tid) const;
    void DeleteNewCostum(int tid);
    /// Puts the costume on, or takes it off when it is worn.
    bool EquipCostume(int groupID, const CostumTableData* row);
    bool EquipCostume(const std::shared_ptr<PlayerUnitInfo>& unit, const CostumTableData* row);
    bool BuyCostume(const CostumTableData* row);
    /// Grants the costume, or currency for a duplicate.
    void AddCostume(const CostumTableData* row, RewardList* rewards = nullptr);
    void AddCostume(int tid, RewardList* rewards = nullptr);

    // Clips.

    /// Draws and grants clips. `weights` has one entry per grade; `streamKey` is a key of the `RandomController`.
    void AddGachaClips(eClipPartType part, int count, std::span<const int> weights, RewardList& rewards, int streamKey);
    /// Grants one random clip of that grade and returns its record; nothing when no clip row qualifies.
    std::shared_ptr<ClipData> GachaClipData(eClipPartType part, int grade, int streamKey);

    /// The clips that have a spare copy.
    RecordList<ClipData> OwnClipDatas() const;
    /// Those of the favoured part first, best grade leading; then the others by id.
    RecordList<ClipData> OwnSortClipDatas(eClipPartType favoured) const;
    std::shared_ptr<ClipData> GetOwnClipData(std::string_view uuid) const;
    std::shared_ptr<ClipData> GetOwnClipData(int tid, int grade) const;

    bool IsEmptyClipSlot(int groupID) const;
    bool IsEquipClip(int groupID, const std::shared_ptr<ClipData>& clip) const;
    bool IsEquipClip(const std::shared_ptr<PlayerUnitInfo>& unit, const std::shared_ptr<ClipData>& clip) const;
    bool IsSurvivorEquipClip(const std::shared_ptr<ClipData>& clip) const;
    /// Whether the survivor wears the same clip in another grade.
    bool IsEquipChangeClip(int groupID, const std::shared_ptr<ClipData>& clip) const;
    bool IsEquipChangeClip(const std::shared_ptr<PlayerUnitInfo>& unit, const std::shared_ptr<ClipData>& clip) const;
    /// Takes the clip off when it is worn, swaps it for another grade of it, or puts it in a free slot.
    bool EquipClip(int groupID, const std::shared_ptr<ClipData>& clip);
    bool AutoEquipClips(const std::shared_ptr<PlayerUnitInfo>& unit, eClipPartType part);

    /// By grade, one entry for each copy that an engraft may consume.
    std::map<int, RecordList<ClipData>> OwnEngraftClipDatas() const;
    bool IsCanClipEngraft() const;
    /// Returns the clips made, each with the number of copies as its `StackCount`.
    RecordList<ClipData> EngraftClip();

    // The shop.

    std::shared_ptr<BuyProductData> GetBuyProductData(int tid) const;
    int GetBuyProductCount(int tid) const;
    bool IsCanBuyProductDataByGroup(int groupID) const;

    /// Tests the limits, takes the price and draws. A ten-pull yields eleven clips.
    bool OnBuyGachaItem(bool isTen, const GachaTableData* row);
    /// Draws without a test or a price.
    void BuyGachaItem(bool isTen, const GachaTableData* row);
    /// The draws counted towards the group's next certain EPIC clip.
    int GachaCount(int groupID) const;

    /// Tests the limits, takes the price and grants.
    void OnBuyCurrencyItem(const CurrencyTableData* row);
    /// Grants without a test or a price.
    void BuyCurrencyItem(const CurrencyTableData* row);
    /// Grants the items and lists them in `rewards`, which it returns.
    RewardList& OnAddProductItems(RewardList& rewards, std::span<const ProductItemTableData* const> items);

    // Offers.

    const std::shared_ptr<PopupPackageData>& CurPopupPackage() const;
    bool IsCanRewardPopupPackage(int number) const;
    bool IsCompletePopupPackage(int number) const;
    bool OnRewardPopupPackage(const PopupPackageTableData* step);

    /// When the current battle mode offers gold for an ad again.
    DateTime CurSceneAddGoldTime() const;
    bool IsCanGold() const;
    void UseGoldAds();

    /// Every player is free of ads, for good.
    bool IsADS() const { return false; }
    std::shared_ptr<BuyProductData> AdsBuyData() const { return nullptr; }
    /// An offer that rewards watching an ad. It completes at once, inside this call.
    void OnShowADS(const std::function<void()>& callback, std::string_view adsName);
    bool OnUseAdsSkip();
    void OnOfferwallReward(const OfferwallReward& reward);

private:
    enum class Connection { Connected, Offline, Reconnecting };

    void MakeControllers();
    float GoldToStore(float addGold) const;
    /// The copy that is stored, with the gold on its way added.
    UserDatas ToStore(float addGold) const;
    std::string WriteRecord(float addGold);
    Routine KeepUntilSceneIsGone();
    Routine WatchDays();
    void Reconnect();
    void StartNewDay();

    float Balance(eCostType type) const;
    void ArmPopupPackage(eCostType spent);
    /// What cards are worth that no weapon or survivor can take.
    static int GearForCards(int count);

    RewardList ClearBoss();
    RewardList ClearBarracks();
    void AddStageUnlocks(RewardList& rewards);

    void GrantPassItem(const PassItemTableData& item, RewardList& rewards);
    /// What the row yields. Clips are granted as they are drawn; the rest is only listed.
    RewardList GetRewardAttend(const AttendTableData& row);

    bool OfferQuickPackage();

    void Enchant(UserWeaponData& weapon);
    void AddGun(int tid);
    /// The owned ones that can still use cards.
    std::vector<const WeaponTableData*> UpgradableWeapons() const;
    std::vector<const SurvivorTableData*> UpgradableSurvivors() const;
    /// Passes a changed survivor's bonuses on to the weapon of the box that seats them, if any.
    static void RefreshSeat(PlayerUnitInfo& unit);

    void MarkCostumeNew(int tid);
    void RefreshEnergyBonus();

    /// Whether every grade that the weights can give has a clip row of that part.
    static bool CanDrawClips(eClipPartType part, std::span<const int> weights);
    void AddClip(eClipPartType part, int grade, RewardList& rewards, int streamKey);
    /// Draws by a gacha's weights, but outside its stream and its pity.
    void AddClipsOfGacha(int gachaTID, int count, RewardList& rewards);
    void ConsumeClip(std::string_view uuid);

    /// The product's purchase record, made if there is none.
    BuyProductData& PurchaseRecord(int tid, eShopType shopType);
    void AddProductItem(const ProductItemTableData& item, RewardList& rewards);

    std::shared_ptr<UserDatas> _replacedData;  // the record that a cloud load replaced, while its scene lasts
    std::string _storedJson;                   // the record as it was last read or handed to the store
    Connection _connection = Connection::Connected;
};
