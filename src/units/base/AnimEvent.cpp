/*
 * Hands the clip events "OnFire" and "OnSpawn" to a target, taken from TargetObj on creation or
 * set through Init. Without a target they are dropped.
 */
#include "units/base/AnimEvent.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace {
const RegisterComponent<AnimEvent> AnimEventType("AnimEvent");
}

void AnimEvent::OnFire() {
    if (auto* target = dynamic_cast<IAnimTarget*>(_Target.Get())) target->OnFire();
}

void AnimEvent::OnSpawn() {
    if (auto* target = dynamic_cast<IAnimTarget*>(_Target.Get())) target->OnSpawn();
}

void AnimEvent::Fields(FieldList& fields) {
    fields.Optional("TargetObj", TargetObj);
}

void AnimEvent::OnCreate() {
    // The interface is cast back to a Component, the type that the handle holds.
    if (TargetObj) _Target = dynamic_cast<Component*>(TargetObj->Get<IAnimTarget>());

    auto* animator = GetNode().Get<Animator>();
    if (!animator) return;
    animator->eventFired.Add(*this, [this](std::string_view name) {
        if (name == "OnFire") OnFire();
        if (name == "OnSpawn") OnSpawn();
    });
}
