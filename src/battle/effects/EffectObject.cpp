/*
 * Plays a pooled particle effect and ends it by timer. Show asks the pools for an object and plays
 * it in the callback. The OnPlay overloads set up the node and pass on to the plain OnPlay, which
 * starts the particles and the timer for the life time; OnEndParticle then stops them and starts a
 * second timer for the fade.
 */
#include "battle/effects/EffectObject.h"

#include "engine/scene/Fields.h"
#include "engine/time/Timers.h"
#include "framework/pool/PoolManager.h"
#include "framework/utility/Utility.h"

namespace {

const RegisterComponent<EffectObject> EffectObjectType("EffectObject");

}  // namespace

void EffectObject::Show(std::string_view name, Vec2 pos, eAssetBundlePathType pathType, float scale) {
    if (name.empty() || !PoolManager::IsLoad()) return;
    PoolManager& pools = PoolManager::Instance();
    // The object may arrive later, so the position and scale are captured by value.
    pools.AsyncCreateObject<EffectObject>(pools, Folder, name, pos, pathType, [pos, scale](EffectObject* effect) {
        if (effect) effect->OnPlay(pos, Vec2(scale));
    });
}

void EffectObject::OnCreate() {
    _particles.Collect(GetNode());
}

void EffectObject::Init() {
    _particles.SetSortingLayer(_sortingLayerName);
}

void EffectObject::OnPlay() {
    // A timer left from an earlier play would end this one too soon.
    Timers::CancelAll(*this);
    // With no particles there is nothing to fade, so the object ends straight after its life time.
    if (_particles.IsEmpty()) return Timers::After(*this, _lifeTime, [this] { End(); });

    _particles.Play();
    if (_lifeTime != Endless) Timers::After(*this, _lifeTime, [this] { OnEndParticle(); });
}

void EffectObject::OnPlay(Vec2 pos) {
    GetNode().SetPosition(pos);
    OnPlay();
}

void EffectObject::OnPlay(Vec2 pos, Vec2 scale) {
    // Each axis is raised on its own: 0.5 becomes 1, and 2 stays 2.
    GetNode().SetLocalScale(glm::max(scale, Vec2(1)));
    OnPlay(pos);
}

void EffectObject::OnPlay(Node& parent, float lifeTime) {
    Utility::SetParent(GetNode(), &parent);
    _lifeTime = lifeTime;
    OnPlay();
}

void EffectObject::OnEndParticle() {
    _particles.Stop();
    Timers::After(*this, ParticleGroup::FadeTime, [this] { End(); });
}

void EffectObject::Fields(FieldList& fields) {
    fields("LifeTime", _lifeTime);
    fields("SortingLayerName", _sortingLayerName);
}
