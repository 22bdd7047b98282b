/*
 * Shifts the sorting orders of several sprites together. Init records their orders and Set writes
 * each record plus an offset, so repeated calls of Set do not add up.
 */
#include "battle/effects/SpritePoolObject.h"

#include "engine/base/Log.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace {

const RegisterComponent<SpritePoolObject> SpritePoolObjectType("SpritePoolObject");

bool IsPresent(const SpriteRenderer* renderer) {
    if (!renderer) Log::Error("missing spriteRenderer!");
    return renderer;
}

}  // namespace

void SpritePoolObject::Init() {
    _orders.clear();
    // A missing sprite still gets an entry, which keeps the indices of both lists in step.
    for (const auto& renderer : _renders) _orders.push_back(IsPresent(renderer) ? renderer->SortingOrder : 0);
}

void SpritePoolObject::Set(int y) {
    for (size_t i = 0; i < _orders.size(); ++i) {
        // Recorded orders 1 and 3 become 101 and 103 for a y of 100, and 51 and 53 for a later 50.
        if (IsPresent(_renders[i])) _renders[i]->SortingOrder = y + _orders[i];
    }
}

void SpritePoolObject::Fields(FieldList& fields) {
    fields("Renders", _renders);
}
