/*
 * Stores the listeners of each event in order and calls them when it is raised. The values travel
 * as an untyped pointer, which the header's templates cast back by the event's key, so `Raise`
 * must be given the tuple that belongs to that key.
 */
#include "framework/events/ObserverManager.h"

#include <algorithm>

bool ObserverManager::IsAddedEvent(eObserverType type) const {
    const auto entry = _eventDic.find(type);
    return entry != _eventDic.end() && std::ranges::any_of(entry->second, &Life::IsAlive, &Listener::owner);
}

void ObserverManager::Add(eObserverType key, Listener listener) {
    if (IsDestroyed()) return;
    // Taking out an equal entry first keeps a listener from being called twice for one raise.
    Withdraw(key, listener);
    _eventDic[key].push_back(std::move(listener));
}

void ObserverManager::Withdraw(eObserverType key, const Listener& listener) {
    const auto entry = _eventDic.find(key);
    if (entry == _eventDic.end()) return;

    std::erase_if(entry->second, [&listener](const Listener& listed) {
        // Listeners of destroyed owners are swept out here, when their event's list is next
        // changed.
        if (!listed.owner.IsAlive()) return true;
        return listed.owner == listener.owner && listener.isSameHandler(listener.handler, listed.handler);
    });
    if (entry->second.empty()) _eventDic.erase(entry);
}

void ObserverManager::Raise(eObserverType key, const void* values) const {
    const auto entry = _eventDic.find(key);
    if (entry == _eventDic.end()) return;

    // A handler may add or remove listeners, which would invalidate a walk over the stored list.
    // One that is removed during the raise is therefore still called while its owner lives.
    const std::vector<Listener> snapshot = entry->second;
    for (const Listener& listener : snapshot) {
        if (listener.owner.IsAlive()) listener.call(values);
    }
}
