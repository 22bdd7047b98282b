#pragma once

/// The values of an enemy row's `Type` that the rules tell apart. Every other kind is a melee walker.
namespace EnemyKind {
constexpr int Walker = 1;
constexpr int Shooter = 2;
constexpr int HeavyElite = 4;
constexpr int BigElite = 5;
constexpr int FlyingShooter = 6;
constexpr int FlyingBeam = 7;
constexpr int TentacleEater = 8;
constexpr int Thrower = 10;
}  // namespace EnemyKind
