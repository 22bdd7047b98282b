#pragma once

#include <string>
#include <vector>

#include "engine/time/Ease.h"
#include "framework/options/SystemLanguage.h"

class Node;

/// The setting of a scale tween.
struct MyTweenData {
    float EndValue = 0;  // the uniform scale to reach
    float Duration = 0;  // seconds
    float Delay = 0;     // seconds
    int Loop = 0;        // more than 1 plays that many passes back and forth
    ::Ease Ease = ::Ease::Linear;

    void DestroyTargetTween(Node& target) const;
};

/// The game's constants: the member "game" of settings.json. Lengths are world units, times are seconds, and fractions
/// are plain numbers rather than ten-thousandths.
class LocalGameData {
public:
    /// The published record. It is set once, at start-up.
    static const LocalGameData& Value() { return _value; }
    static void Publish(LocalGameData value) { _value = std::move(value); }
    /// A member that is absent keeps its default; one that is unknown or mistyped is reported with its line.
    static LocalGameData FromSettings();

    static void DestroyTargetTween(Node& target) { Value().DestroyTargetTweenData.DestroyTargetTween(target); }
    /// How far along x the leader runs in the last leg of his flight: off the screen.
    float PlayerMoveBack_03() const;

    float DummyValue = 0.5f;
    float CarMoveSpeed = 1;
    float BarrackProjectileAddY = 1;  // between the impact points of a barrack's volley
    float StopDistance = 10;          // of the car before a barrack
    float BossStopDistance = 9;
    float LineY_00 = 0.5f;
    float LineY_01 = 0.5f;
    float LineY_02 = 0.7f;
    float LineY_03 = 0.9f;
    float BoxWeaponSearchOffset = 0.15f;  // range that a weapon loses for each box it sits higher
    float WeaponDamageOffset_01 = 5;      // exponent of the attack rate for each weapon level
    float StartFrictionM = 0.55f;         // of the enemies' physics material
    float BaseSoundVolume = 4;            // 0.1 to 10; the volume at full level is a tenth of it
    float PlayerAppearY = 8;              // the height from which the car drops in

    // The leader's flight from a destroyed car: a step back, a jump, a run.
    float PlayerMoveBack_01 = -0.75f;
    float PlayerMoveBackDuration_01 = 0.3f;
    float PlayerMoveBack_02 = 1;
    float PlayerMoveBackDuration_02 = 1;
    float PlayerMoveBackDuration_03 = 0.5f;

    float MinGunRotationZ = -32;  // degrees
    float MaxGunRotationZ = 32;
    float FlightZombieHeght_01 = 4;  // of enemy types 6 and 7 above their line
    float FlightZombieHeght_02 = 7;  // of enemy type 8

    int DefaultGearValue = 10;

    // Living enemies of each kind that one line may hold.
    int MaxLongAttackCount = 5;
    int MaxLongAttackCount_2 = 3;
    int MaxFlightCount = 1;

    // Nothing reads these.
    int TestStartWave = 0;
    int TestStartGold = 50000;
    int TestStartStage = 0;
    int TestStartBossStage = 0;

    int PlayerHP = 4500;
    int EnergyValueADS = 45;  // an ad pays the energy regeneration times this
    int CheetAdsGold = 3000;
    int DefaultBossCardValue = 1;
    int DefaultBossGearValue = 10;
    int SubBossGearValue = 5;  // more gear for each band of boss difficulty
    int DefaultBossKey = 1;
    int MaxWeaponsForGearValue = 5;    // gear for a card that a weapon can no longer take
    int StageRewardBarrackNumber = 3;  // the stage's drop is paid once the barrack number exceeds it

    MyTweenData DestroyTargetTweenData;

    std::vector<SystemLanguage> UseLangs{SystemLanguage::English, SystemLanguage::Korean};  // in option order
    std::vector<std::string> UseLangNames{"English", "한국어"};

private:
    static LocalGameData _value;
};
