/*
 * Filters contacts by layer, mixes the surfaces of touching colliders and raises their signals.
 * While the world steps, Box2D calls ShouldCollide and PreSolve; afterwards Report notes every
 * touching pair, merges the notes into `_pairs` and only then raises signals. Listeners may
 * disable colliders meanwhile, which comes back in through EndAllOf, so `_pairs` must not be
 * resized while signals are being raised.
 */
#include "engine/physics/Contacts.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Settings.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"

Contacts::Contacts(b2World& world) : _world(world) {
    world.SetContactFilter(this);
    world.SetContactListener(this);

    const Settings& settings = Settings::Get();
    const auto layerOf = [&](const nlohmann::json& name) {
        const int layer = name.is_string() ? Scene::Get().LayerIndex(name.get<std::string>()) : -1;
        // MaskOf gives 0 for an unknown layer as well as for an index of 32 or more, so an index
        // that is returned fits `_meets`.
        if (Physics::MaskOf(layer)) return layer;
        settings.Report("layer_contacts", fmt::format("{} is not one of the first 32 layers", name.dump()));
        return -1;
    };
    for (const auto& [name, others] : settings.Json("layer_contacts").items()) {
        const int layer = layerOf(name);
        for (const nlohmann::json& otherName : others) {
            const int other = layerOf(otherName);
            if (layer < 0 || other < 0) continue;
            // Entered both ways, so naming a pair once is enough. For layers 2 and 5, `_meets[2]`
            // gains bit 5 and `_meets[5]` gains bit 2.
            _meets[layer] |= Physics::MaskOf(other);
            _meets[other] |= Physics::MaskOf(layer);
        }
    }
}

bool Contacts::LayersMeet(const Collider& a, const Collider& b) const {
    // The first mask is 0 for a layer outside 0 to 31, which stops the evaluation before `_meets`
    // is indexed.
    return Physics::MaskOf(a._layer) && (_meets[a._layer] & Physics::MaskOf(b._layer));
}

bool Contacts::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    // Triggers never get a Box2D contact; NoteOverlaps finds what they touch.
    return !a->IsSensor() && !b->IsSensor() && LayersMeet(ColliderOf(a), ColliderOf(b));
}

void Contacts::PreSolve(b2Contact* contact, const b2Manifold*) {
    const PhysicsMaterial& a = ColliderOf(contact->GetFixtureA()).Surface();
    const PhysicsMaterial& b = ColliderOf(contact->GetFixtureB()).Surface();
    // Box2D calls this at each step that a contact touches, so changed materials take effect.
    // Frictions of 0.4 and 0.9 give 0.6; the max keeps a negative product out of the root.
    contact->SetFriction(std::sqrt(std::max(a.friction * b.friction, 0.0f)));
    contact->SetRestitution(std::max(a.bounciness, b.bounciness));
}

void Contacts::Report(const std::vector<Collider*>& liveColliders) {
    _noted.clear();
    for (b2Contact* contact = _world.GetContactList(); contact; contact = contact->GetNext()) {
        if (contact->IsTouching()) Note(ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()));
    }
    for (Collider* collider : liveColliders) {
        if (collider->IsTrigger()) NoteOverlaps(*collider);
    }
    MergeNoted();

    // Exits go first: a unit that steps from one floor tile to the next ends up on the floor.
    for (Pair& pair : _pairs) {
        if (!pair.isTouching) End(pair);
    }
    for (Pair& pair : _pairs) {
        // `isTouching` is tested again before the second side, because the first listener may have
        // ended the pair.
        for (int side = 0; side < 2 && pair.isTouching; ++side) {
            const Collider& collider = *pair.sides[side];
            (std::exchange(pair.isEntered[side], true) ? collider.stayed : collider.entered)
                .Raise(*pair.sides[1 - side]);
        }
    }
}

void Contacts::EndAllOf(const Collider& collider) {
    for (Pair& pair : _pairs) {
        if (pair.sides[0] == &collider || pair.sides[1] == &collider) End(pair);
    }
}

// Each flag is cleared before its signal is raised, so a listener that ends the same pair again
// causes no second `exited`. A side that was never told `entered` hears nothing.
void Contacts::End(Pair& pair) {
    pair.isTouching = false;
    for (int side = 0; side < 2; ++side) {
        if (std::exchange(pair.isEntered[side], false)) pair.sides[side]->exited.Raise(*pair.sides[1 - side]);
    }
}

void Contacts::Note(Collider& a, Collider& b) {
    if (a._serial > b._serial) return Note(b, a);
    // The lower serial fills the upper 32 bits, so serials 3 and 7 give one key whichever collider
    // comes first.
    _noted.push_back({uint64_t(a._serial) << 32 | b._serial, {&a, &b}});
}

void Contacts::NoteOverlaps(Collider& trigger) {
    for (b2Fixture* fixture : trigger._fixtures) {
        ForFixturesNear(_world, fixture->GetAABB(0), [&](b2Fixture& near) {
            Collider& other = ColliderOf(&near);
            // Equal bodies cover the trigger itself, its siblings on one body, and two colliders
            // that both have none.
            if (other._body == trigger._body || !LayersMeet(trigger, other)) return;
            if (b2TestOverlap(fixture->GetShape(), 0, near.GetShape(), 0, fixture->GetBody()->GetTransform(),
                              near.GetBody()->GetTransform())) {
                Note(trigger, other);
            }
        });
    }
}

/// Leaves in `_pairs` those that touch now, and those that touched until this step.
void Contacts::MergeNoted() {
    // One pair may be noted several times, through several fixtures or by two triggers that find
    // each other. Sorting brings the repeats together.
    std::ranges::sort(_noted, {}, &Pair::key);
    const auto repeats = std::ranges::unique(_noted, {}, &Pair::key);
    _noted.erase(repeats.begin(), repeats.end());

    _merged.clear();
    auto noted = _noted.begin();
    // Walks two lists sorted by key. With old keys 1 and 3 and noted keys 2 and 3, pair 1 stays as
    // no longer touching, 2 is added as new, and 3 keeps its old `isEntered` flags.
    for (Pair pair : _pairs) {
        if (!pair.isTouching) continue;
        while (noted != _noted.end() && noted->key < pair.key) _merged.push_back(*noted++);
        pair.isTouching = noted != _noted.end() && noted->key == pair.key;
        if (pair.isTouching) ++noted;
        _merged.push_back(pair);
    }
    _merged.insert(_merged.end(), noted, _noted.end());
    std::swap(_pairs, _merged);
}
