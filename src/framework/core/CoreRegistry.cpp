/*
 * Keeps the registry of managers: which are present, which get frame calls and how long their
 * memory stays. `Unregister` moves a manager to `_removed`, where its `Instance` still names it,
 * and registering a successor of that type moves it on to `_replaced`. `RemoveAllManagers` instead
 * leaves the objects in `_managers` for the destructor to free.
 */
#include <boost/core/demangle.hpp>

#include "framework/core/Core.h"
#include "tables/TableManager.h"

namespace {

auto FindType(auto& managers, std::type_index type) {
    return std::ranges::find_if(managers, [type](const auto& manager) {
        const IManager& object = *manager;
        return type == typeid(object);
    });
}

void MoveType(auto& from, auto& to, std::type_index type) {
    const auto found = FindType(from, type);
    if (found == from.end()) return;
    to.push_back(std::move(*found));
    from.erase(found);
}

}  // namespace

Core::~Core() {
    // Last to first, so that the tables outlive whatever points into them.
    _replaced.clear();
    _removed.clear();
    while (!_managers.empty()) _managers.pop_back();
}

bool Core::IsManager(std::type_index type) {
    return IsLoad() && FindType(Instance()._managers, type) != Instance()._managers.end();
}

std::string Core::NameOf(const std::type_info& type) {
    return boost::core::demangle(type.name());
}

void Core::Register(std::unique_ptr<IManager> created) {
    IManager& manager = *_managers.emplace_back(std::move(created));
    MoveType(_removed, _replaced, typeid(manager));
    // `IsLoad` is already true while `Init` runs, but frame calls are listed only after it, once
    // the manager is set up.
    manager.SetRegistered(true);
    manager.Init();
    if (auto* callee = dynamic_cast<IManagerUpdate*>(&manager)) _updateList.push_back({&manager, callee});
    if (auto* callee = dynamic_cast<IManagerLateUpdate*>(&manager)) _lateUpdateList.push_back({&manager, callee});
}

void Core::Unregister(std::type_index type) {
    const auto found = FindType(_managers, type);
    // After `RemoveAllManagers` a manager is still listed but destroyed, so a late call must not
    // remove it twice.
    if (found == _managers.end() || (*found)->IsDestroyed()) return;

    IManager& manager = **found;
    const auto isIt = [&manager](const auto& listed) { return listed.manager == &manager; };
    std::erase_if(_updateList, isIt);
    std::erase_if(_lateUpdateList, isIt);
    manager.Remove();
    manager.SetRegistered(false);
    // Searches again by type, since `found` could be invalid if `Remove` led to another manager
    // being created or deleted.
    MoveType(_managers, _removed, type);
}

void Core::RemoveAllManagers() {
    std::vector<IManager*> order;
    for (const auto& manager : _managers) order.push_back(manager.get());
    // The others may still read rows as they go.
    std::ranges::stable_partition(order, [](IManager* manager) { return !dynamic_cast<TableManager*>(manager); });

    for (IManager* manager : order) {
        if (!manager->IsDestroyed()) manager->Remove();
    }
    // A separate pass, so that `IsLoad` stays true for the listed managers until the last of them
    // has been removed.
    for (IManager* manager : order) manager->SetRegistered(false);
}
