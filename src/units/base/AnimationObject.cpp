/*
 * Maps unit states to clip and trigger names, and starts animations at a chosen pace. Playing by
 * state clears the trigger set last, looks up both names and passes them to the overload that
 * works on names. Subclasses can override the two lookups to use other names, and timing follows
 * because it goes through them too.
 */
#include "units/base/AnimationObject.h"

#include "engine/animation/Animator.h"

std::string AnimationObject::GetAniName(eStateType type) const {
    switch (type) {
        case eStateType::IDLE:
        case eStateType::ATTACK_DELAY: return "Idle";
        case eStateType::MOVE:
        case eStateType::JUMP:
        case eStateType::MOVE_BACK: return "Run";
        case eStateType::ATTACK: return "Attack";
        case eStateType::DEATH: return "Die";
        default: return {};
    }
}

// Not a mirror of the clip names: MOVE_BACK plays the "Run" clip but has its own trigger, and STAY
// has a trigger but no clip, so its time is 0.
std::string_view AnimationObject::GetTriggerName(eStateType type) const {
    switch (type) {
        case eStateType::IDLE:
        case eStateType::ATTACK_DELAY:
        case eStateType::STAY: return "Idle";
        case eStateType::MOVE:
        case eStateType::JUMP: return "Run";
        case eStateType::ATTACK: return "Attack";
        case eStateType::MOVE_BACK: return "MoveBack";
        case eStateType::DEATH: return "Die";
        case eStateType::READY: return "Attack_Ready";
        case eStateType::END: return "Attack_End";
        case eStateType::SKILL_START: return "Skill_Start";
        case eStateType::SKILL_LOOP: return "Skill_Loop";
        case eStateType::SKILL_END: return "Skill_End";
        default: return {};
    }
}

// An animator that is still blending is not done, even if its time has reached 1.
bool AnimationObject::IsDoneAnimation(const Animator& anim) const {
    return anim.NormalizedTime() >= 1 && !anim.IsInTransition();
}

void AnimationObject::PlayAnim(Animator& anim, std::string_view changeTrigger, std::string_view aniName,
                               float duration) {
    _CurTrigger = changeTrigger;
    anim.SetTrigger(changeTrigger);
    // A clip of 0.8 seconds wanted in 0.4 runs at speed 2. NaturalSpeed, 0 and negative durations
    // give speed 1, which also keeps the division away from 0.
    anim.speed = duration == NaturalSpeed || duration <= 0 ? 1 : GetAnimTime(anim, aniName) / duration;
}

void AnimationObject::PlayAnim(Animator& anim, eStateType type, float duration) {
    // A trigger that the animator has not used yet could otherwise fire later and pull it back to
    // the old state. This has to come before the call below, which overwrites the remembered name.
    if (!_CurTrigger.empty()) anim.ResetTrigger(_CurTrigger);
    PlayAnim(anim, GetTriggerName(type), GetAniName(type), duration);
}

float AnimationObject::GetAnimTime(const Animator& anim, eStateType type) const {
    return GetAnimTime(anim, GetAniName(type));
}

float AnimationObject::GetAnimTime(const Animator& anim, std::string_view aniName) const {
    return aniName.empty() ? 0 : anim.ClipLength(aniName);
}

const AnimationClip* AnimationObject::GetAnimClip(const Animator& anim, eStateType type) const {
    const std::string name = GetAniName(type);
    return name.empty() ? nullptr : anim.FindClip(name);
}

void AnimationObject::ReplaceClipInState(Animator& anim, std::string_view stateName, AnimationClipPtr newClip) {
    anim.OverrideClip(stateName, std::move(newClip));
}
