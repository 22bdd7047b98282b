#pragma once

#include "units/base/AnimEvent.h"
#include "units/base/AnimationObject.h"

/// Binds the animator of a model, receives its events and finds its markers.
class BaseAnimationObject : public AnimationObject, public IAnimTarget {
public:
    using AnimationObject::GetAnimClip;
    using AnimationObject::GetAnimTime;
    using AnimationObject::IsDoneAnimation;
    using AnimationObject::PlayAnim;

    /// Takes the first animator on or below `model`, and seats its node at this one's origin.
    virtual void ChangeModel(Node& model);
    virtual bool IsDoneAnimation() const;
    virtual void PlayAnim(eStateType type, float duration = NaturalSpeed);
    void OnFire() override {}
    void OnSpawn() override {}

    float GetAnimTime(eStateType type) const;
    const AnimationClip* GetAnimClip(eStateType type) const;
    /// The model's limb or marker of that name, or null.
    Node* GetFindChiled(std::string_view name) const;
    /// Where bars and marks go: over the head.
    Node& GetTopTf() const;

    Handle<Node> ModelObj;  // the animator's node

protected:
    /// Every event of an animator that sits on the model's own node. One further down sends only those of `AnimEvent`.
    virtual void OnAnimationEvent(std::string_view name);

    Handle<Animator> _Anim;
};
