#pragma once

class StoredFieldList;
struct RouletteTableData;

/// The progress of one battle mode, stages or boss fights, that outlasts a lost attempt; and the energy of the battle
/// under way.
class BattlePlayData {
public:
    static constexpr int MaxEnergyLevel = 40;

    int EnergyLevel = 0;        // energy upgrades bought in this stage
    int FaileCount = 0;         // battles lost since the last roulette
    int LastBarrackNumber = 0;  // the furthest barrack destroyed in this stage

    // Not stored.
    float CurValue = 0;                               // energy on hand
    float AddPer = 0;                                 // per myriad: the costumes' bonus to regeneration
    const RouletteTableData* ActiveRoulet = nullptr;  // on offer in this battle

    bool IsEnergyMaxLv() const { return EnergyLevel >= MaxEnergyLevel; }
    /// Energy per second.
    float EnergyRegen() const;
    /// Seconds per point of energy.
    float EnergySeconds() const { return 1 / EnergyRegen(); }
    /// The energy that an ad offer grants.
    int EnergyAdsRegen() const;
    /// In gold.
    int EnergyUpgradeCost() const;
    bool IsCanRoulet() const;

    void StartGame();
    /// Picks an unlocked roulette and has it placed before the furthest barrack destroyed.
    void StartRoulet();
    void RewardRoulet();
    /// A battle was lost.
    void Failed();
    /// The stage was won.
    void Reset();

    void StoredFields(StoredFieldList& fields);
};
