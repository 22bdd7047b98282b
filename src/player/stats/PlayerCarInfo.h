#pragma once

#include <memory>

#include "player/stats/BaseUnitInfo.h"
#include "player/stats/CarBoxInfo.h"
#include "player/stats/PlayerUnitInfo.h"

class CarObject;
class Node;
class SurvivorLeader;

/// The car of one battle scene: its HP, its boxes, and its speed under the weight of the enemies that press on it.
class PlayerCarInfo final : public BaseUnitInfo {
public:
    static constexpr size_t MaxBoxCount = 5;

    float MaxHp() const override;
    eUnitType UnitType() const override { return eUnitType::PLAYER; }
    float Size() const override { return 1; }
    float MoveSpeed() const override;
    bool IsLongAtt() const override { return true; }
    bool IsSick() const;

    /// Restores the HP and rebuilds the boxes from `SaveBoxInfos`, numbered from 0.
    void Reset() override;
    /// Damage is negative. Also sets the leader's face.
    void AddHp(float value) override;
    /// An enemy of that mass began or ceased to press on the car.
    void OnCollider(int mass, bool isEnter) { _EnterCount += isEnter ? mass : -mass; }

    std::shared_ptr<CarBoxInfo> AddBox(const BoxTableData* table);
    /// Puts the boxes in the order of their numbers, closes any gap, and tells each weapon its box's number.
    void ResetBoxInfos() { RenumberBoxes(BoxInfos); }
    /// Makes the boxes as they stand now the stored ones.
    void OnSaveBox();

    void StartInGame(std::shared_ptr<PlayerUnitInfo> leader);
    /// Ends the battle for every mounted weapon.
    void EndGame();

    bool IsEnterMap = false;  // it stands on the ground
    Handle<Node> WayPoint;    // what it drives towards
    Handle<CarObject> CarObj;
    Handle<SurvivorLeader> Unit;
    std::shared_ptr<PlayerUnitInfo> LeaderUnitInfo;
    CarBoxList BoxInfos;                                                        // the boxes that stand, bottom first
    std::shared_ptr<CarBoxList> SaveBoxInfos = std::make_shared<CarBoxList>();  // the list in the player's record

private:
    int LeaderValue(eWeaponEnhanceType type) const { return LeaderUnitInfo ? LeaderUnitInfo->GetClipValue(type) : 0; }

    int _EnterCount = 0;     // the mass that presses on the car
    int _maxEnterCount = 0;  // the mass that costs one unit of speed; 0 before the battle
};
