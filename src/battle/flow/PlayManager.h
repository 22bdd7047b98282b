#pragma once

#include <memory>
#include <vector>

#include "battle/flow/GameStateType.h"
#include "engine/base/Math.h"
#include "engine/time/Routine.h"
#include "framework/core/Manager.h"
#include "framework/scenes/SceneType.h"
#include "player/record/RecordsFwd.h"

class BoxObject;
class Camera;
class CameraObject;
class PlayerCar;
class PlayerCarInfo;
class WeaponData;
struct EnhanceAbilityTableData;
struct IStageTableData;
struct WeaponTableData;

/// Runs the cycle of a battle scene: lobby, battle, result, reload. It keeps the gold and the energy, and carries out
/// what the player buys for the car. It lives for the whole run, so the state that ended one scene is what the next
/// one finds. Each group below has its own source file.
///
/// Gold is in one of three places. *Own gold* is stored, per battle mode, and spent in the lobby. *In-battle gold* is
/// earned by kills and paid out only after a defeat. `ActionGold` is on its way to one of the two.
class PlayManager final : public MonoManager<PlayManager> {
public:
    /// How often the lobby looks for changes to the record, which it then stores. Real seconds.
    static constexpr float LobbySaveSeconds = 1;

    Handle<CameraObject> Cam;
    float InGameGetGold = 0;
    const IStageTableData* StageTable = nullptr;  // of the loaded scene
    bool IsEndGame = false;                       // from a victory until the next load
    std::shared_ptr<PlayerCarInfo> PlayerInfo;    // made anew for each scene; null before the first

    /// Starts the lobby's watch over the record.
    void Init() override;
    void Delete() override {}

    eGameStateType GameStateType() const { return _gameStateType; }
    bool IsLobby() const { return _gameStateType == eGameStateType::LOBBY; }
    bool IsPlay() const { return _gameStateType == eGameStateType::PLAY; }
    bool IsVictoryAction() const { return _gameStateType == eGameStateType::VICTORY; }
    bool IsVictory() const { return IsVictoryAction() || _gameStateType == eGameStateType::VICTORY_NOT_ACTION; }

    /// The progress and the energy of the current battle mode.
    const std::shared_ptr<BattlePlayData>& PlayData() const;
    /// The weapons that an empty box offers in the current scene.
    static std::vector<const WeaponTableData*> CurStageWeapons();
    /// Null outside a battle scene.
    Camera* MainCam() const;

    // From the load of a scene to the start of its battle.

    /// Builds the car's record and its boxes' objects; with `isLoadData`, from the stored boxes.
    Routine OnLoad(eSceneType curScene, bool isLoadData);
    /// The scene is complete: enters the lobby state and lets the car arrive.
    void OnEndLoad();
    /// The car has arrived: opens the lobby and flies in the gold that is due.
    void OnPlayerReady(PlayerCar& player);
    void OnStartGame();
    /// Stops or resumes the units, the pooled objects and the jobs. Physics and animation run on.
    void OnStopGame(bool isStop);
    /// Stores the player's record, with the gold that is on its way to own gold counted in. The lobby also stores it
    /// on its own, within a second or two of a change.
    void SaveData(bool isQuit);

    // The result, and the way to the next scene.

    /// False when no battle is running, so of two ends in one frame the first decides. A victory empties the car's
    /// list of boxes.
    bool OnEndGame(bool isVictory);
    /// Gives the running battle up.
    void LeaveGame();
    /// Settles a defeat: the in-battle gold, doubled for an ad, is paid in the next lobby. Only the first call counts.
    void OnReward(bool isAds);
    /// The game ends: stores the record, with the gold of a defeat that is not settled yet, paid once.
    void SaveOnQuit();
    /// The rewards have been seen: goes on to the stage scene.
    void OnEndReward();
    void GotoLobby();
    void GotoBoss();

    // Gold.

    float OwnGoldValue() const;
    void SetOwnGoldValue(float gold);
    /// Own gold rounded down, which is what prices are compared with.
    int GetOwnGold() const { return FloorToInt(OwnGoldValue()); }
    /// The coins in flight, and a payout that waits for the next lobby.
    float ActionGold() const { return static_cast<float>(_goldInFlight + _waitingPayout); }

    /// Flies `goldCount` coins, worth `value` together, from a point among the screens to the gold counter.
    void AddGetGoldByUI(float value, Vec2 uiPos, int goldCount);
    /// A coin has landed or, with a negative value, a price is paid.
    void AddGold(float value);
    /// Adds to own gold at once.
    void OnAddOwnGold(int gold);

    // Energy, and what it pays for.

    /// One tick of regeneration, which queues the next.
    void OnRegenEnergy();
    /// Flies `count` sparks, worth `value` together, from a point among the screens to the energy counter.
    void AddGetEnergyByUI(float value, Vec2 uiPos, int count);
    /// A spark has landed.
    void OnAddEnergyByUI(float value);
    void OnRouletEnergy(int value, Vec2 uiPos);
    void OnAddAdsEnergy(Vec2 uiPos);
    void OnUpgradeEnergy();

    /// Throws the leader's sub-weapon.
    void OnUseUnitSkill(int tid);
    /// Starts the skill of every weapon of that kind, for the price of the cheapest.
    void OnUseBoxSkill(int weaponTID);
    /// Some standing weapon of that kind is using its skill.
    bool OnUsingSkills(int tid) const;
    /// The standing weapons of that kind.
    int GetSamWeaponCount(int weaponTID) const;

    // Boxes. This group and the next two spend own gold, and do so only in the lobby. A refusal changes nothing.

    void OnAddBox();
    void OnUpgradeBox(const std::shared_ptr<CarBoxInfo>& boxInfo);
    /// Scraps a box of the car for a refund.
    void OnMoveToTrash(const BoxObject* selectBoxObj);
    /// From a stage scene, scraps a stored box of the boss fight's car. The refund goes to that mode's gold.
    void OnTrashByBossScene(std::shared_ptr<CarBoxInfo> boxInfo);
    /// Heals a box, or with the number -1 the car.
    void OnAddEnhanceHpBox(int boxNum, float hpRecover);

    // Box weapons.

    /// Buys the box's offer number `num`.
    void OnSelectWeapon(int num, const std::shared_ptr<CarBoxInfo>& boxInfo);
    bool OnWeaponExpUp(const std::shared_ptr<CarBoxInfo>& boxInfo);
    /// Follows the choice of a higher weapon of the same kind. Without one it opens the choice, and nothing is paid
    /// until `OnSelectEnhance`.
    bool OnWeaponLevelup(const std::shared_ptr<CarBoxInfo>& boxInfo);
    /// Draws up to two different enhancements that the weapon lacks. `isReroll`: there are more than those.
    std::vector<const EnhanceAbilityTableData*> OnGachaEnhance(const std::shared_ptr<WeaponData>& weapon,
                                                               bool& isReroll) const;
    void OnSelectEnhance(const std::shared_ptr<CarBoxInfo>& boxInfo, const EnhanceAbilityTableData* selectTable);

    // Seats.

    bool OnBatchSurvivor(const std::shared_ptr<CarBoxInfo>& boxInfo, const std::shared_ptr<PlayerUnitInfo>& unit);
    bool IsBoxBatchSurvivor(int survivorTID) const { return GetBoxInfoBySurvivorTID(survivorTID) != nullptr; }
    /// Some survivor besides the leader has no seat.
    bool IsEmptyBatchSurvivor() const;
    /// A whole crew is owned, and everyone besides the leader has a seat.
    bool IsFullBatchSurvivor() const;
    std::shared_ptr<CarBoxInfo> GetBoxInfoBySurvivorTID(int survivorTID) const;
    /// The same among the stored boxes of the boss fight's car.
    std::shared_ptr<CarBoxInfo> GetBossDataBoxInfo(int survivorTID) const;
    /// Shows a changed leader or costume on the car.
    void RefreshUnis();

private:
    static bool IsBossScene();
    /// In the lobby, puts the car's boxes into the record. Returns the gold on its way to own gold.
    float PrepareSave();
    Routine KeepLobbySaved();
    /// Clears the last scene's objects out of the records that outlive it.
    void ForgetLastScene();

    void Win();
    void Lose();
    /// False when there is no defeat, or it is settled already.
    bool SettleDefeat(bool isAds);
    void SwitchMode(eSceneType scene, const char* parameter);

    /// Tells the player when own gold falls short.
    bool CanPay(int price) const;
    bool TryPay(int price);
    static void ShowAtMaximum();
    static void PlayUpgradeSound();

    void QueueEnergyTick();
    void GainEnergy(float value, bool isRegen);
    void SpendEnergy(float cost);

    eGameStateType _gameStateType = eGameStateType::NONE;
    double _goldInFlight = 0;
    float _waitingPayout = 0;          // apart from the coins in flight, so that no landing drains it
    bool _isDefeatSettled = false;     // OnReward has run for this defeat
    RecordList<CarBoxInfo> _wonBoxes;  // a victory takes them off the car, but their weapons may still be mid-blow
};
