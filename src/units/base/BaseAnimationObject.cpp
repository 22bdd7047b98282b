/*
 * Ties a unit to the animator of its current model and offers the animation calls without an
 * animator argument. ChangeModel must find an animator first; until then playing does nothing and
 * times are 0. Clip events end in OnAnimationEvent or come through an AnimEvent.
 */
#include "units/base/BaseAnimationObject.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

void BaseAnimationObject::ChangeModel(Node& model) {
    _Anim = model.GetBelow<Animator>();
    if (!_Anim) {
        Log::Error("The model {} has no animator", model.Name());
        return;
    }

    ModelObj = _Anim->GetNode();
    // An animator on the model's root is listened to directly. One further down gets an AnimEvent
    // on its node, and an existing one is reused so that events are not forwarded twice.
    if (ModelObj.Get() == &model) {
        _Anim->eventFired.Set(*this, [this](std::string_view name) { OnAnimationEvent(name); });
    } else {
        auto* events = ModelObj->Get<AnimEvent>();
        (events ? *events : ModelObj->Add<AnimEvent>()).Init(*this);
    }

    // When the animator sits on this object's own node, there is nothing to attach: a node cannot
    // be its own parent.
    if (ModelObj.Get() == &GetNode()) return;
    if (ModelObj->Parent() != &GetNode()) {
        ModelObj->SetParent(&GetNode());
        ModelObj->ResetPlacement();
    }
    ModelObj->SetLocalPosition({0, 0});
}

// Without an animator this is true, so code waiting for the end does not wait forever.
bool BaseAnimationObject::IsDoneAnimation() const {
    return !_Anim || IsDoneAnimation(*_Anim);
}

void BaseAnimationObject::PlayAnim(eStateType type, float duration) {
    if (_Anim) PlayAnim(*_Anim, type, duration);
}

float BaseAnimationObject::GetAnimTime(eStateType type) const {
    return _Anim ? GetAnimTime(*_Anim, type) : 0;
}

const AnimationClip* BaseAnimationObject::GetAnimClip(eStateType type) const {
    return _Anim ? GetAnimClip(*_Anim, type) : nullptr;
}

Node* BaseAnimationObject::GetFindChiled(std::string_view name) const {
    return ModelObj ? ModelObj->FindBelow(name) : nullptr;
}

// The names are tried in order, so "hp" wins over "Body" when a model has both. The fallback to
// the own node means that callers get a usable node even then.
Node& BaseAnimationObject::GetTopTf() const {
    for (const std::string_view name : {"hp", "HP", "Face", "Body"}) {
        if (Node* marker = GetFindChiled(name)) return *marker;
    }
    Log::Error("Can Not Found Face Error! {}", GetNode().Name());
    return GetNode();
}

void BaseAnimationObject::OnAnimationEvent(std::string_view name) {
    if (name == "OnFire") OnFire();
    if (name == "OnSpawn") OnSpawn();
}
