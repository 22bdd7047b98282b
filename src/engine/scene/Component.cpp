/*
 * Decides when components are live and keeps the registry of their types. Enabling, entering the
 * scene and changes of the node's activity all end in RefreshLiveness, which runs a callback only
 * when the state differs. A type is found by name or by C++ type once Register has run for it.
 */
#include "engine/scene/Component.h"

#include <typeindex>
#include <unordered_map>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

struct Registry {
    std::unordered_map<std::string_view, ComponentType> byName;
    std::unordered_map<std::type_index, const ComponentType*> byType;
};

// A local static is built on first use, so registrations that run during static initialisation
// find it ready whatever the order of the source files.
Registry& Types() {
    static Registry registry;
    return registry;
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    RefreshLiveness();
}

void Component::WatchPlacement() {
    _node->_hasWatchers = true;
}

void Component::EnterScene() {
    _created = true;
    OnCreate();
    RefreshLiveness();
}

void Component::RefreshLiveness() {
    // Until EnterScene, as in a template, SetEnabled only stores its flag.
    if (!_created) return;
    const bool live = _enabled && _node->IsActiveInScene();
    if (live == _live) return;
    // Stored before the callback, so that a callback which disables its own component sees the new
    // state and gets its OnDisable.
    _live = live;
    if (live) {
        Scene::Get().List(*this);
        OnEnable();
    } else {
        OnDisable();
    }
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = Types().byName.find(name);
    return found == Types().byName.end() ? nullptr : &found->second;
}

const ComponentType* ComponentType::Find(const std::type_info& type) {
    const auto found = Types().byType.find(type);
    return found == Types().byType.end() ? nullptr : found->second;
}

void ComponentType::Register(const std::type_info& type, ComponentType description) {
    const auto [entry, isNew] = Types().byName.emplace(description.name, description);
    if (!isNew) Log::Fatal(fmt::format("two components are registered as {}", description.name));
    // The pointer stays valid as more types arrive, since an unordered_map does not move its
    // elements when it rehashes.
    Types().byType.emplace(type, &entry->second);
}
