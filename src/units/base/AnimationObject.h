#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "units/base/StateType.h"

class Animator;
struct AnimationClip;

/// Names the clip and the trigger of each unit state, and plays a state's animation for a wanted time.
class AnimationObject : public Component {
public:
    /// As a duration: the clip plays at its own pace.
    static constexpr float NaturalSpeed = 1;

    /// Both are empty for a state that has none.
    virtual std::string GetAniName(eStateType type) const;
    virtual std::string_view GetTriggerName(eStateType type) const;

    virtual bool IsDoneAnimation(const Animator& anim) const;
    /// Sets the trigger, and the pace at which the clip `aniName` takes `duration` seconds.
    virtual void PlayAnim(Animator& anim, std::string_view changeTrigger, std::string_view aniName,
                          float duration = NaturalSpeed);
    virtual void PlayAnim(Animator& anim, eStateType type, float duration = NaturalSpeed);

    /// Seconds; 0 when there is no such clip.
    float GetAnimTime(const Animator& anim, eStateType type) const;
    float GetAnimTime(const Animator& anim, std::string_view aniName) const;
    const AnimationClip* GetAnimClip(const Animator& anim, eStateType type) const;
    /// This animator alone plays `newClip` in place of its first clip whose name contains `stateName`.
    void ReplaceClipInState(Animator& anim, std::string_view stateName, std::shared_ptr<const AnimationClip> newClip);

private:
    std::string _CurTrigger;
};
