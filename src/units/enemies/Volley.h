#pragma once

class EnemyUnit;

/// The timing of a ranged attack, on foot or in the air. The shots themselves are events of the attack clip.
class Volley {
public:
    /// Starts the cooldown and the count. The state plays the first attack animation.
    void Begin(EnemyUnit& owner);
    /// Repeats the animation when the next attack is due. Leaves ATTACK after the last, or when the target is lost.
    void Update(EnemyUnit& owner);

private:
    float _hitTime = 0;     // seconds until the next attack
    float _maxHitTime = 0;  // seconds between two
};
