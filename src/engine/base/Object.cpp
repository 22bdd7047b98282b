#include "engine/base/Object.h"

#include "engine/base/Log.h"

// A slot's generation is even while its object lives and odd from its destruction until it is freed. Slot 0 is unused.
constinit std::vector<uint32_t> Life::_generations;

namespace {

constinit std::vector<uint32_t> freeSlots;

}  // namespace

Life Life::Begin() {
    if (freeSlots.empty()) {
        _generations.resize(std::max<size_t>(_generations.size(), 1) + 1);
        freeSlots.push_back(static_cast<uint32_t>(_generations.size() - 1));
    }
    Life life;
    life._slot = freeSlots.back();
    life._generation = _generations[life._slot];
    freeSlots.pop_back();
    return life;
}

void Life::Free() const {
    if (!IsAllocated()) return;
    _generations[_slot] = _generation + 2;
    freeSlots.push_back(_slot);
}

Object::~Object() {
    _term.Free();
    _life.Free();
}

Life Object::GetTerm() const {
    if (!_term.IsAlive()) _term = Life::Begin();
    return _term;
}

void Object::EndTerm() {
    _term.Free();
}

void Object::MarkDestroyed() {
    _life.End();
}

void FailOnEmptyHandle() {
    Log::Fatal("an empty handle was dereferenced");
}
