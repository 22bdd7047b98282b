#pragma once

#include <vector>

#include "battle/weapons/BaseWeapon.h"

class BaseUnit;
class SpriteRenderer;
struct SkillTableData;

namespace Weapon::Box {

/// A weapon on one of the car's boxes. It attacks in phases with a pause after each. A skill replaces the current phase
/// with one of its own, during which the weapon glows.
class BaseBoxWeapon : public BaseWeapon {
public:
    using BaseWeapon::Init;

    void Init() override;
    void OnStartGame() override;
    void EndGame() override;
    void SetSkillTfs(Node* start, Node* end) override;
    void OnSkill(bool isAutoSkill, bool isCallbackTarget) override;

    bool IsCallback() const { return _IsCallback; }
    void Fields(FieldList& fields) override;

    TargetHandle<BaseUnit> Target;
    Handle<Node> SkillStartTf, SkillEndTf;
    Color SkillMaterial;                        // the tint of its parts during a skill
    std::vector<Handle<SpriteRenderer>> Parts;  // the limbs of its rig

protected:
    /// A time that a skill never waits out: it holds a timer still.
    static constexpr float Never = 99;

    /// Starts a phase of the regular attack or of the skill, with the first hit due at once.
    void StartPhase(bool isSkill);
    /// Counts the pause down. True when neither a pause nor a phase is running.
    bool Rest();
    /// The record leaves its skill.
    void EndSkill();
    /// Announces the end of the skill once the last weapon of this kind has finished it.
    void CheckSkillEnd();

    const SkillTableData& SkillRow(bool isSkill) const;
    /// A blow of the weapon itself, as opposed to one of its shots.
    void Strike(BaseUnit& unit, float damage, bool isAutoSkill, bool isSkill, const SkillTableData& effectRow) const;
    static void PlaySound(std::string_view name);

    // The attack cycle, in seconds.
    float Duration = 0;     // left of the phase
    float Cooltime = 0;     // left of the pause
    float MaxCooltime = 0;  // the pause after this phase
    float HitTime = 0;      // to the next shot or hit
    float MaxHitTime = 0;   // between two of them

private:
    void SetSkillLook(bool isSkill) const;
    void Announce(bool isActive) const;

    bool _IsCallback = false;  // it announces the end of the running skill
    Color DefaultMaterial;
    Handle<Node> _skillAura;  // shows during a skill
};

}  // namespace Weapon::Box
